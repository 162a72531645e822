// A limit on how deeply operands nest (%%%…, ?[?[…]], "(" conditionals, parentheses and signs),
// so that a malformed script reports an error instead of exhausting the stack.
#pragma once

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/script_state.h"

inline constexpr int kMaxOperandNesting = 1000;

[[noreturn]] inline void NestingTooDeep(Engine& engine) {
  ErrorBox(engine, kErrorCaption, "式の入れ子が深すぎます。");
}

class NestingGuard {
 public:
  explicit NestingGuard(Engine& engine) : depth_(engine.script.operandNesting) {
    if (++depth_ > kMaxOperandNesting) {
      --depth_;
      NestingTooDeep(engine);
    }
  }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& depth_;
};
