/*
 * Checks the CSV line written for one finished quiz and the reader that takes such lines apart
 * again. The first five tests start from one awkward sample result, turn it into a line and
 * compare its bytes or its parsed fields. The last two give the reader hand-written text to pin
 * line numbers, field counts and the broken mark. Fields are looked up by bare index, so moving a
 * column touches several tests.
 */
#include "results/result_csv.h"

#include <gtest/gtest.h>

#include "results/csv_records.h"
#include "support/repeated.h"

namespace {

// The false answers, second and fifth, agree with the missed questions 2 and 5; keep them in step
// when editing.
QuizResult TrickyResult() {
    QuizResult result;
    result.finished = "2026-04-08T10:15:00+09:00";
    result.name = "山田 \"たろう\"";
    result.computer = "PC-01";
    result.quizFile = "漢字,一.txt";
    result.title = "漢字の読み, 第1回\n「\"上\"と下」";
    result.points = 7;
    result.possiblePoints = 9;
    result.seconds = 125;
    result.questionCount = 5;
    result.missed = {{2, "「生」の読みは、\"なま\"?"}, {5, "一行目\r\n二行目,\r三行目"}};
    result.answered = {
        {"せい", true}, {"", false}, {"-1", true}, {"a,b", true}, {"上\r\n下\n", false}};
    result.rosterNumber = "12";
    result.rosterClass = "3年1組";
    return result;
}

TEST(ResultCsvTest, QuotesCommasQuotesAndLineBreaksAsSpreadsheetsRead) {
    // The title keeps its line break, but a break within a missed question or an answer, CRLF
    // included, becomes one space, because there line breaks separate the entries. The score is
    // 700 / 9 = 77.7, floored to 77.
    EXPECT_EQ(ResultCsvLine(TrickyResult()),
              "2026-04-08T10:15:00+09:00,\"山田 \"\"たろう\"\"\",PC-01,\"漢字,一.txt\","
              "\"漢字の読み, 第1回\n「\"\"上\"\"と下」\",7,9,77,125,5,2 5,"
              "\"「生」の読みは、\"\"なま\"\"?\n一行目 二行目, 三行目\","
              "\"せい\n\n-1\na,b\n上 下 \",○×○○×,12,3年1組\r\n");
}

TEST(ResultCsvTest, ScoreIsEmptyWhereTheBoxGivesNone) {
    QuizResult result = TrickyResult();
    result.possiblePoints = 0;
    // Index 7 is the score; with no possible points there is nothing to divide by, so it stays
    // empty.
    EXPECT_EQ(ReadCsvRecords(ResultCsvLine(result))[0].fields[7], "");
    result.possiblePoints = 3;
    result.points = -1;
    // -1 of 3 is -33.3 percent: flooring gives -34, where integer division would give -33.
    EXPECT_EQ(ReadCsvRecords(ResultCsvLine(result))[0].fields[7], "-34");  // floored, as shown
}

// A name from an older Japanese disk, in code page 932 bytes, in a file that says it is UTF-8.
TEST(ResultCsvTest, BytesThatAreNoUtf8ShowAsReplacements) {
    QuizResult result = TrickyResult();
    result.quizFile = "\x8A\xBF\x8E\x9A.tst";  // 漢字.tst in code page 932
    EXPECT_EQ(ReadCsvRecords(ResultCsvLine(result))[0].fields[3],
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.tst");
}

TEST(ResultCsvTest, ReadsBackFieldByFieldAfterTheHeader) {
    const std::string text = std::string(kUtf8ByteOrderMark) + ResultCsvHeader() +
                             ResultCsvLine(TrickyResult()) + ResultCsvLine(TrickyResult());
    const std::vector<CsvRecord> records = ReadCsvRecords(text);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields.size(), 16u);
    // The shorter header must equal the first twelve names of the full one, so an index below 12
    // means the same column under both.
    EXPECT_EQ(ReadCsvRecords(ResultCsvHeaderOfTwelve())[0].fields,
              std::vector<std::string>(records[0].fields.begin(), records[0].fields.begin() + 12));
    EXPECT_EQ(records[0].fields[0], "日時");  // the mark is not part of the first field
    EXPECT_EQ(records[1].line, 2);
    // The second record starts at 2 + 6 inner breaks + 1 line end = 9.
    EXPECT_EQ(records[2].line, 9);  // the title, the texts and the answers hold six line breaks
    const QuizResult result = TrickyResult();
    for (const CsvRecord& record : {records[1], records[2]}) {
        EXPECT_FALSE(record.broken);
        EXPECT_EQ(record.fields, (std::vector<std::string>{
                                     result.finished, result.name, result.computer, result.quizFile,
                                     result.title, "7", "9", "77", "125", "5", "2 5",
                                     "「生」の読みは、\"なま\"?\n一行目 二行目, 三行目",
                                     "せい\n\n-1\na,b\n上 下 ", "○×○○×", "12", "3年1組"}));
    }
}

// A student's name or a quiz's text that a spreadsheet would run as a formula stays text there.
TEST(ResultCsvTest, TextsThatStartLikeFormulasStayText) {
    QuizResult result = TrickyResult();
    result.name = "=HYPERLINK(\"http://x\",\"y\")";
    result.computer = "@PC";
    result.quizFile = "+1.txt";
    result.title = "-題";
    result.missed = {{1, "=1+1"}, {2, "=2"}};
    result.points = -3;
    const std::vector<std::string> fields = ReadCsvRecords(ResultCsvLine(result))[0].fields;
    EXPECT_EQ(fields[1], "'=HYPERLINK(\"http://x\",\"y\")");
    EXPECT_EQ(fields[2], "'@PC");
    EXPECT_EQ(fields[3], "'+1.txt");
    EXPECT_EQ(fields[4], "'-題");
    EXPECT_EQ(fields[5], "-3");  // numbers stay numbers
    // Only the start of the whole field counts, so the =2 on its second line gets no apostrophe.
    EXPECT_EQ(fields[11], "'=1+1\n=2");
    for (const std::string& text :
         {result.name, result.title, std::string("'=x"), std::string("''@"), std::string("'a"),
          std::string("'"), std::string("a")}) {
        // Texts that already begin with an apostrophe must survive too: '=x written unchanged
        // would be read back as =x.
        EXPECT_EQ(TextAsWritten(InertText(text)), text);
    }
}

// Each record's line is the one a text editor shows, however many line breaks the quoted texts
// before it hold: long texts (a quiz's answers) are counted a block at a time.
TEST(ResultCsvTest, ARecordStartsOnTheLineAnEditorShows) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> lines;
    };
    // A start is 1 plus the line breaks before it: 50 quoted ones and the record's own end give
    // 52. Empty lines count but yield no record, hence 1, 3, 5.
    const Case cases[] = {
        {"a long quoted text of many lines",
         "a,\"" + Repeated("行\n", 50) + "\"\r\nb\r\n",
         {1, 52}},
        {"line breaks in every place of a block",
         "\"" + Repeated("\n", 33) + "x" + Repeated("\n", 17) + "\"\nb",
         {1, 52}},
        {"doubled quotes between the lines",
         "\"x\n\"\"\n" + Repeated("y", 40) + "\n\"\"\"\nz",
         {1, 5}},
        {"line ends of both kinds and empty lines", "a\r\n\r\nb\n\nc", {1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> lines;
        for (const CsvRecord& record : ReadCsvRecords(c.text)) lines.push_back(record.line);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(ResultCsvTest, MarksRecordsThatAreNotSoundCsv) {
    struct Case {
        const char* text;
        bool broken;
        std::size_t fields;
    };
    // A broken record still returns the fields it was split into, three for a stray quote between
    // commas.
    const Case cases[] = {
        {"a,b,c", false, 3},     {"a,\"b\"\"c\",d", false, 3},  {"a,b\"c,d", true, 3},
        {"a,\"b\"c,d", true, 3}, {"a,\"never closed", true, 2}, {",,", false, 3},
        {"a\rb,c\r", false, 2},  // a CR alone is text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<CsvRecord> records = ReadCsvRecords(c.text);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].broken, c.broken);
        EXPECT_EQ(records[0].fields.size(), c.fields);
    }
}

}  // namespace
