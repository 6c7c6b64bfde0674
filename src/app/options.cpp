#include "app/options.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

void ReadSize(const std::string& text, Options& options) {
    constexpr int kSmallest = 64, kLargest = 8192;
    const auto halves = Split(text, 'x');
    options.width = ParseInt(halves.front()).value_or(0);
    options.height = ParseInt(halves.back()).value_or(0);
    if (halves.size() != 2 || std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest) {
        throw std::invalid_argument("--size wants a width and a height, such as 540x960");
    }
}

} // namespace

std::vector<std::string> Options::Read(const std::vector<std::string>& words) {
    std::vector<std::string> others;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto value = [&] {
            if (word + 1 == words.end()) throw std::invalid_argument(*word + " needs a value");
            return *++word;
        };
        if (*word == "--edition") {
            edition = value();
        } else if (*word == "--lang") {
            language = value();
            if (language != "en" && language != "zh") throw std::invalid_argument("--lang is en or zh");
        } else if (*word == "--data") {
            dataFolder = value();
            if (dataFolder.empty()) throw std::invalid_argument("--data wants a folder");
        } else if (*word == "--size") {
            ReadSize(value(), *this);
        } else if (*word == "--open") {
            open = value();
        } else if (*word == "--set") {
            overrides.push_back(value());
        } else if (*word == "--verbose") {
            verbose = true;
        } else if (*word == "--help" || *word == "-h") {
            help = true;
        } else {
            others.push_back(*word);
        }
    }
    return others;
}

} // namespace dawdle
