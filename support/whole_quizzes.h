#pragma once

#include <ostream>
#include <string>
#include <vector>

// Whole quizzes as a student plays them, with everything the window must show on the way. Both
// windows' tests play this one table, so that the Qt window and the Win32 window cannot drift
// apart unnoticed. Header only: the Win32 driver is a program of its own and links no logic.

// How the student starts the quiz and sends each answer.
enum class Pressing { Enter, ClickOnOk };

// One question: how it is shown, how the student answers it, and the box that follows.
struct WholeQuizStep {
    // The question label's text, its points included.
    std::string question;
    // The answer list's lines in the file's order (the window shuffles them); empty when the
    // answer is typed.
    std::vector<std::string> choices;
    // What the student types, or the line picked from the list.
    std::string answer;
    bool right = false;
    // The box that judges it, its line breaks as "\n".
    std::string box;
};

struct WholeQuiz {
    const char* name;
    std::string file;
    // The file's lines, written in code page 932 with CR LF as a teacher's file is.
    std::vector<std::string> lines;
    // The window's caption during the quiz, and the title of its judging boxes.
    std::string title;
    Pressing pressing;
    // One step a question, in the file's order; the quiz asks them in an order of its own.
    std::vector<WholeQuizStep> steps;
    // The score box's text, its line breaks as "\n".
    std::string report;
};

inline const std::vector<WholeQuiz> kWholeQuizzes = {
    {"OneTypedRightOneListedWrong",
     "地理.tst",
     {"日本の地理", "1,10", "日本でいちばん高い山は？", "富士山", "3,5", "日本でいちばん長い川は？",
      "信濃川", "利根川", "石狩川", "[END]"},
     "日本の地理",
     Pressing::Enter,
     {{"日本でいちばん高い山は？(10点)", {}, "富士山", true, "正解です！"},
      {"日本でいちばん長い川は？(5点)",
       {"信濃川", "利根川", "石狩川"},
       "利根川",
       false,
       "残念！　正解は、\n\"信濃川\"でした。"}},
     "あなたの得点は、\nトータル：10点\n100点満点中：66点"},
    {"AllRightByClickingOk",
     "capitals.tst",
     {"世界の首都", "1,10", "フランスの首都は？", "パリ", "3,20", "日本の首都は？", "東京", "大阪",
      "京都", "1,5", "Capital of Italy?", "Rome", "[END]"},
     "世界の首都",
     Pressing::ClickOnOk,
     {{"フランスの首都は？(10点)", {}, "パリ", true, "正解です！"},
      {"日本の首都は？(20点)", {"東京", "大阪", "京都"}, "東京", true, "正解です！"},
      {"Capital of Italy?(5点)", {}, "Rome", true, "正解です！"}},
     "あなたの得点は、\nトータル：35点\n100点満点中：100点"},
    {"AllWrongByEnter",
     "capitals.tst",
     {"世界の首都", "1,10", "フランスの首都は？", "パリ", "3,20", "日本の首都は？", "東京", "大阪",
      "京都", "1,5", "Capital of Italy?", "Rome", "[END]"},
     "世界の首都",
     Pressing::Enter,
     {{"フランスの首都は？(10点)", {}, "パリです", false, "残念！　正解は、\n\"パリ\"でした。"},
      {"日本の首都は？(20点)",
       {"東京", "大阪", "京都"},
       "京都",
       false,
       "残念！　正解は、\n\"東京\"でした。"},
      {"Capital of Italy?(5点)", {}, "rome", false, "残念！　正解は、\n\"Rome\"でした。"}},
     "あなたの得点は、\nトータル：0点\n100点満点中：0点"},
    // A score out of 100 that is not whole is cut, not rounded; a question may be worth 0 points.
    {"ScoreIsCutNotRounded",
     "mixed.tst",
     {"混合", "1,1", "一", "いち", "2,2", "二", "に", "さん", "1,0", "おまけ", "はい", "[END]"},
     "混合",
     Pressing::ClickOnOk,
     {{"一(1点)", {}, "いち", true, "正解です！"},
      {"二(2点)", {"に", "さん"}, "さん", false, "残念！　正解は、\n\"に\"でした。"},
      {"おまけ(0点)", {}, "はい", true, "正解です！"}},
     "あなたの得点は、\nトータル：1点\n100点満点中：33点"},
};

inline void PrintTo(const WholeQuiz& quiz, std::ostream* out) { *out << quiz.name; }
