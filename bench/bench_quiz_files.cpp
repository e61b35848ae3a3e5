#include "bench_quiz_files.h"

#include "support/cp932_text.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Question n of a realistic mix: typed answers and lists of four, Japanese and English text,
// escapes, points on the head's line or on their own.
std::string Question(int n) {
    const std::string number = std::to_string(n);
    // Odd n makes a list question, so question 1 has four choices and question 2 a typed answer.
    if (n % 2 == 0) {
        return Cp932("1,10\r\n第" + number + "問：日本でいちばん高い山は？\\n（ひらがなで）\r\n" +
                     "ふじさん\r\n");
    }
    return Cp932("4\r\n5\r\nQuestion " + number +
                 ": which city is the capital of Australia, \"the bush capital\"?\r\n" +
                 "Canberra\r\nSydney\r\nMelbourne\r\nPerth\r\n");
}

void WriteQuiz(const std::filesystem::path& file, std::uintmax_t minBytes, bool endMarker) {
    std::ofstream out(file, std::ios::binary);
    std::string chunk = Cp932("ベンチマーク用の問題\r\n");
    std::uintmax_t written = 0;
    int n = 1;
    auto flush = [&] {
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        written += chunk.size();
        chunk.clear();
    };
    for (; n <= 1000; ++n) chunk += Question(n);
    flush();
    // With minBytes 0 this is skipped, leaving exactly 1000 questions; otherwise whole batches may
    // overshoot the minimum.
    while (written < minBytes) {
        for (int k = 0; k < 1000; ++k, ++n) chunk += Question(n);
        flush();
    }
    if (endMarker) chunk += "[END]\r\n";
    flush();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteLongQuestionQuiz(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    std::string text;
    // 300 sentences: 10,800 bytes here, 16,200 as UTF-8, so that 1000 of them stay within the
    // 16 MiB the reader takes from one file and the file is read to its end.
    while (text.size() < 10'800) text += Cp932("日本でいちばん高い山はどれでしょう。");
    out << Cp932("長い問題\r\n");
    for (int n = 1; n <= 1000; ++n) out << "1,10\r\n" << text << "\r\n" << Cp932("ふじさん\r\n");
    out << "[END]\r\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteThousandQuestionQuiz(const std::filesystem::path& file) { WriteQuiz(file, 0, true); }

const BenchQuizFiles& BenchQuizFiles::Get() {
    static const BenchQuizFiles files;
    return files;
}

BenchQuizFiles::BenchQuizFiles() {
    WriteThousandQuestionQuiz(Folder() / kThousand);
    WriteQuiz(Folder() / kHuge, kHugeBytes, true);
    WriteLongQuestionQuiz(Folder() / kLongQuestions);
}
