/*
 * Reads one line of standard input per call, so piped answers are used up in the order of the
 * calls. Prompts go to stderr, and only when input is a terminal. read_answer trims the line,
 * while read_secret keeps its spaces.
 */
#include "secret_input.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Turns the terminal's echo off for its lifetime.
class EchoOff {
public:
    EchoOff() {
        // On failure active_ stays false and the destructor restores nothing.
        if (tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios quiet = saved_;
        // TCSAFLUSH below also discards input typed but not yet read.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

}  // namespace

std::optional<QString> read_answer(const QString& prompt) {
    if (isatty(STDIN_FILENO) != 0) {
        std::fputs(prompt.toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return QString::fromStdString(line).trimmed();
}

std::optional<QString> read_secret(const QString& prompt) {
    std::string line;
    if (isatty(STDIN_FILENO) != 0) {
        std::fputs(prompt.toUtf8().constData(), stderr);
        std::fflush(stderr);
        // Restores echo when the block ends, also on the early return.
        const EchoOff quiet;
        const bool read = static_cast<bool>(std::getline(std::cin, line));
        // The user's Enter was not echoed.
        std::fputs("\n", stderr);
        if (!read) return std::nullopt;
    } else if (!std::getline(std::cin, line)) {
        return std::nullopt;
    }
    // Lines piped with CRLF endings keep the carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    QString secret = QString::fromStdString(line);
    std::fill(line.begin(), line.end(), '\0');
    return secret;
}
