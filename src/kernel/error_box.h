// ErrorBox: the one exit for every script, data and device error. Shows the caption and the
// message with the script file, line and an excerpt, then shuts the engine down; never returns.
#pragma once

#include <string>
#include <string_view>

struct Engine;

// Caption and message are UTF-8; text taken from the script must be converted by the caller
// (SjisToUtf8).
[[noreturn]] void ErrorBox(Engine& engine, std::string_view caption, std::string_view message);

// The full text of the box for an error at the script cursor: the message and the place the
// script names (a blank line, the file and line, and the excerpt ending at the cursor; UTF-8).
std::string ErrorBoxText(const Engine& engine, std::string_view message);
