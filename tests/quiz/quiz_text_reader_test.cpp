#include "quiz/quiz_text_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Runs reads given as a string of 'F' (field) and 'L' (line) and returns what each one gave,
// with "<end>" for a read that found the file at its end.
std::vector<std::string> Reads(const std::string& bytes, const std::string& kinds) {
    std::istringstream in(bytes);
    QuizTextReader reader(in);
    std::vector<std::string> values;
    for (char kind : kinds) {
        const QuizTextReader::Item item = kind == 'F' ? reader.ReadField() : reader.ReadLine();
        values.push_back(item.atEnd ? "<end>" : item.text);
    }
    return values;
}

using Values = std::vector<std::string>;

TEST(QuizTextReader, FieldReads) {
    EXPECT_EQ(Reads("2,10\r\n", "FF"), (Values{"2", "10"}));
    EXPECT_EQ(Reads("   [end]\r\n", "F"), (Values{"[end]"}));
    EXPECT_EQ(Reads("\"A, B and C\",x\r\n", "FF"), (Values{"A, B and C", "x"}));
    EXPECT_EQ(Reads("Title, more\r\n", "FF"), (Values{"Title", "more"}));
    EXPECT_EQ(Reads("\r\nnext\r\n", "FF"), (Values{"", "next"}));
    EXPECT_EQ(Reads("10  \r\n", "F"), (Values{"10"}));
    EXPECT_EQ(Reads("\t5\t,6", "FF"), (Values{"5", "6"}));
    EXPECT_EQ(Reads("", "F"), (Values{"<end>"}));
}

TEST(QuizTextReader, QuotedFieldOddities) {
    // Text after the closing quote is dropped; a quote left open ends with its line.
    EXPECT_EQ(Reads("\"abc\"def,g\r\n", "FF"), (Values{"abc", "g"}));
    EXPECT_EQ(Reads("\"open title\r\n1\r\n", "FF"), (Values{"open title", "1"}));
    EXPECT_EQ(Reads("\"\",x", "FF"), (Values{"", "x"}));
    // Blanks inside the quotes are part of the value; only an unquoted value loses them.
    EXPECT_EQ(Reads("\"Title  \",x", "FF"), (Values{"Title  ", "x"}));
}

TEST(QuizTextReader, LineReadsKeepEverything) {
    EXPECT_EQ(Reads(" a, \"b\" ,c \r\nnext", "LL"), (Values{" a, \"b\" ,c ", "next"}));
    EXPECT_EQ(Reads("1,5,Capital of Japan?\r\nTokyo\r\n", "FFLL"),
              (Values{"1", "5", "Capital of Japan?", "Tokyo"}));
    EXPECT_EQ(Reads("last line without end", "LL"), (Values{"last line without end", "<end>"}));
    EXPECT_EQ(Reads("\r\n\r\n", "LLL"), (Values{"", "", "<end>"}));
}

TEST(QuizTextReader, LineEndsOfEveryKind) {
    EXPECT_EQ(Reads("a\rb\nc\r\nd", "LLLL"), (Values{"a", "b", "c", "d"}));
    EXPECT_EQ(Reads("a\n\rb", "LLL"), (Values{"a", "", "b"}));
}

TEST(QuizTextReader, CountsLines) {
    std::istringstream in("title\r\n2,10\r\ntext\r\n\r\nx");
    QuizTextReader reader(in);
    EXPECT_EQ(reader.ReadField().line, 1);
    EXPECT_EQ(reader.ReadField().line, 2);
    EXPECT_EQ(reader.ReadField().line, 2);
    EXPECT_EQ(reader.ReadLine().line, 3);
    EXPECT_EQ(reader.ReadLine().line, 4);
    EXPECT_EQ(reader.Line(), 5);
}

TEST(QuizTextReader, DecodesEachValue) {
    // 0x5C inside ソ (0x83 0x5C) is no delimiter and no escape.
    EXPECT_EQ(Reads("\x83\x5C\x82\xA0,\x93\xFA\r\n", "FF"), (Values{"ソあ", "日"}));
}

TEST(QuizTextReader, ValuesHaveALengthLimit) {
    const std::string longest(ReadLimits{}.lineBytes, 'x');
    EXPECT_EQ(Reads(longest + "\r\nnext", "LL"), (Values{longest, "next"}));

    for (const std::string& tooLong : {"a\r\n" + longest + "x", "a\r\n\"" + longest + "x\""}) {
        std::istringstream in(tooLong);
        QuizTextReader reader(in);
        reader.ReadLine();
        try {
            reader.ReadField();
            ADD_FAILURE() << "no limit";
        } catch (const QuizTextReader::ItemTooLong& error) {
            EXPECT_EQ(error.line, 2);
        }
    }
}

TEST(QuizTextReader, OnlyBlanksLeft) {
    std::istringstream in("a\r\n \r\n\x1A");
    QuizTextReader reader(in);
    EXPECT_FALSE(reader.OnlyBlanksLeft());
    reader.ReadLine();
    EXPECT_TRUE(reader.OnlyBlanksLeft());

    std::istringstream more("a\r\n\r\n  b\r\n");
    QuizTextReader second(more);
    second.ReadLine();
    EXPECT_FALSE(second.OnlyBlanksLeft());
    // Looking ahead consumed nothing: the blank line still reads as an empty field.
    EXPECT_EQ(second.ReadField().text, "");
    EXPECT_EQ(second.ReadField().text, "b");
}

}  // namespace
