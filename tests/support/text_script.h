// Runs a text script in-process with the synthetic font of text_fixture.h, optionally with a
// scripted input sequence.
#pragma once

#include <string>

#include "support/script_runner.h"

// Runs `body` after a define block with `define` lines (both UTF-8).
ScriptRun RunText(const std::string& define, const std::string& body,
                  const std::string& input = "");
// The same in a folder the caller prepared (other files already written).
ScriptRun RunTextIn(const ScratchDir& dir, const std::string& define, const std::string& body,
                    const std::string& input = "");
// Plays the game already in the working folder the same way, on a fresh engine; `atStart` as
// in RunGame.
ScriptRun PlayText(const std::string& input, const std::function<void(Engine&)>& atStart = nullptr);
