#include "play/quiz_player.h"

#include <utility>

QuizPlayer::QuizPlayer(QuizState& state, WindowOperations& window, RandomSource& random)
    : state_(state), window_(window), random_(random) {}

void QuizPlayer::StartQuiz() {}  // TODO
void QuizPlayer::ShowNextQuestion() {}  // TODO
void QuizPlayer::CheckAnswer() {}  // TODO
void QuizPlayer::ShowQuizNotice(const std::string&) {}  // TODO
void QuizPlayer::ShowResult() {}  // TODO

void QuizPlayer::SwapValues(std::string& a, std::string& b) { std::swap(a, b); }
