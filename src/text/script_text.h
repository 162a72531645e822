// The text lines of the script, as the executor hands them over: with `linepage` and
// `linepage2` a line that runs to its end gets its page or click wait, then it is typed.
#pragma once

#include "script/script_hooks.h"

struct Engine;

void ShowScriptText(Engine& engine, ScriptText& line);
