// The class list a teacher keeps beside the quizzes, in every encoding a quiz file may have.
#include "results/roster.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/quiz_writings.h"

namespace {

// When problem is set, the test does not look at students, so a case fills one or the other.
struct RosterCase {
    const char* name;
    std::string text;  // UTF-8, CR LF as Excel writes it
    std::vector<RosterEntry> students;
    std::string problem;  // the start of why the list cannot be used; "" when it can
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RosterCase; a failure then shows the case's name instead of raw bytes.
void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.name; }

const RosterCase kCases[] = {
    {"JapaneseHeader",
     "出席番号,名前\r\n1,青木 一郎\r\n2,\"井上, 花子\"\r\n",
     {{"1", "青木 一郎", ""}, {"2", "井上, 花子", ""}},
     ""},
    {"EnglishHeaderInAnyOrderWithClass",
     "Name,Class,No.\r\n上田\u3000三郎 ,3年1組, 07\r\n江藤四郎,3年2組,7\r\n",
     {{"07", "上田\u3000三郎", "3年1組"}, {"7", "江藤四郎", "3年2組"}},
     ""},
    {"OtherJapaneseNamesAndColumnsLeftOver",
     "組,番号,氏名,ふりがな\r\n1組,3,岡田,おかだ\r\n",
     {{"3", "岡田", "1組"}},
     ""},
    {"NoHeaderIsNumberNameClass",
     "1,加藤\r\n2,木村,2組\r\n,\r\n3,\r\n",
     {{"1", "加藤", ""}, {"2", "木村", "2組"}},
     ""},
    // Excel's "Unicode text": tabs between the cells, a comma only part of a name.
    {"TabsWithAHeader",
     "出席番号\t名前\tクラス\r\n1\t青木, 一郎\t3年1組\r\n2\t\"井上\t花子\"\t\r\n",
     {{"1", "青木, 一郎", "3年1組"}, {"2", "井上\t花子", ""}},
     ""},
    {"TabsWithoutAHeader",
     "1\t加藤,次郎\r\n2\t木村\t2組\r\n",
     {{"1", "加藤,次郎", ""}, {"2", "木村", "2組"}},
     ""},
    {"SemicolonsAsExcelInEuropeSavesCsv",
     "Number;Name\r\n1;山田, 花子\r\n",
     {{"1", "山田, 花子", ""}},
     ""},
    {"AHeaderWithoutANameColumn", "出席番号,クラス\r\n1,1組\r\n", {}, "名簿の見出しの行に"},
    {"NoStudent", "出席番号,名前\r\n,\r\n", {}, "名簿に生徒が 1 人もいません"},
    {"AQuoteNeverClosed",
     "1,加藤\r\n2,\"木村\r\n",
     {},
     "名簿の 2 行目は、引用符「\"」の使い方が違うため読めません"},
};

class RosterTest : public testing::TestWithParam<std::tuple<RosterCase, Written>> {};

TEST_P(RosterTest, ReadsTheStudentsOrSaysWhyNot) {
    const auto& [c, written] = GetParam();
    std::istringstream in(written.write(c.text));
    const RosterReadResult read = ReadRoster(in);
    if (!c.problem.empty()) {
        EXPECT_FALSE(read.roster);
        // rfind with position 0 can match only at the start, so this tests a prefix; the rest of
        // the message may vary.
        EXPECT_EQ(read.problem.rfind(c.problem, 0), 0u) << read.problem;
        return;
    }
    ASSERT_TRUE(read.roster) << read.problem;
    // The loop indexes both lists by i, so a differing count has to stop the test here.
    ASSERT_EQ(read.roster->entries.size(), c.students.size());
    for (std::size_t i = 0; i < c.students.size(); ++i) {
        EXPECT_EQ(read.roster->entries[i].number, c.students[i].number);
        EXPECT_EQ(read.roster->entries[i].name, c.students[i].name);
        EXPECT_EQ(read.roster->entries[i].className, c.students[i].className);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RosterTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kWritings)),
                         [](const testing::TestParamInfo<std::tuple<RosterCase, Written>>& info) {
                             // GoogleTest needs unique test names without spaces or punctuation,
                             // so a new case's name must keep to letters and digits.
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::get<1>(info.param).name;
                         });

TEST(RosterNumberTest, DigitsAreComparedWithoutLeadingZeros) {
    const Roster roster{
        {{"07", "上田", "1組"}, {"7", "江藤", "2組"}, {"12", "岡田", ""}, {"A1", "加藤", ""}}};
    struct Case {
        const char* typed;
        std::vector<std::string> names;
    };
    // "07" and "7" compare as equal, so 7 and 007 each find two students, in roster order. The
    // whole number must match, as 2 does not find 12, and letters keep their case, as a1 does not
    // find A1.
    const Case cases[] = {{"7", {"上田", "江藤"}},
                          {"007", {"上田", "江藤"}},
                          {"12", {"岡田"}},
                          {"2", {}},
                          {"A1", {"加藤"}},
                          {"a1", {}},
                          {"", {}},
                          {"0", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> names;
        for (const RosterEntry* entry : roster.WithNumber(c.typed)) names.push_back(entry->name);
        EXPECT_EQ(names, c.names);
    }
}

TEST(RosterFileTest, AFileThatIsNotThereIsTold) {
    const RosterReadResult read = ReadRosterFile("no such folder/名簿.csv");
    EXPECT_FALSE(read.roster);
    EXPECT_FALSE(read.problem.empty());
}

}  // namespace
