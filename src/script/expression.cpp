// The expression evaluator behind ReadNumber. Three passes, as the language defines them: the
// expression is delimited and tokenised at the script cursor, converted to postfix with two
// precedence levels, and evaluated with 32-bit wrap-around. A lone term skips the last two
// passes. Token lists are reused per nesting level (subscripts nest expressions), so reading
// an expression does not allocate once the lists have grown.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/nesting.h"
#include "script/operand_cache.h"
#include "script/script_state.h"

namespace {

using TokenKind = StepKind;
using Token = ExpressionStep;

struct Lists {
  std::vector<Token> tokens;
  std::vector<Token> postfix;
  std::vector<int32_t> stack;
};

// One set of lists per nesting level of expressions being read.
class ListsForLevel {
 public:
  ListsForLevel() {
    if (pool_.size() <= level_) pool_.emplace_back();
    lists_ = &pool_[level_++];
    lists_->tokens.clear();
    lists_->postfix.clear();
    lists_->stack.clear();
  }
  ~ListsForLevel() { --level_; }
  ListsForLevel(const ListsForLevel&) = delete;
  ListsForLevel& operator=(const ListsForLevel&) = delete;
  Lists& operator*() { return *lists_; }

 private:
  static inline thread_local std::deque<Lists> pool_;  // stable addresses
  static inline thread_local size_t level_ = 0;
  Lists* lists_;
};

[[noreturn]] void Malformed(Engine& engine) {
  ErrorBox(engine, kErrorCaption, "式が間違っています");
}

bool IsModOperator(const char* p) {
  return (p[0] == 'm' || p[0] == 'M') && (p[1] == 'o' || p[1] == 'O') &&
         (p[2] == 'd' || p[2] == 'D') && (IsBlank(p[3]) || p[3] == '\n');
}

}  // namespace

bool ContinuesExpression(const char* p) {
  switch (*p) {
    case '(':
    case ')':
    case '*':
    case '+':
    case '/':
    case '-':
      return true;
    case 'm':
    case 'M':
      return IsModOperator(p);
    default:
      return false;
  }
}

namespace {

Token OperatorToken(TokenKind kind, char op) {
  return {kind, op, TermSource::Other, 0, 0};
}

// Pass 1: reads the expression's tokens; it ends at NUL or at anything that cannot follow an
// operand (a comma, a line end, ":", a word).
void Tokenise(Engine& engine, std::vector<Token>& tokens, bool afterOperand) {
  ScriptState& script = engine.script;
  int depth = 0;
  int signs = 0;  // signs read since the last operand
  for (;;) {
    const char c = SkipSpaces(engine);
    const char* p = script.buffer.c_str() + script.cursor;
    if (c == '\0') break;
    if (c == '(' || c == ')') {
      tokens.push_back(OperatorToken(c == '(' ? TokenKind::Open : TokenKind::Close, c));
      depth += c == '(' ? 1 : -1;
      if (depth > kMaxOperandNesting) NestingTooDeep(engine);
      ++script.cursor;
    } else if (c == '*' || c == '+' || c == '/') {
      if (!afterOperand) Malformed(engine);
      tokens.push_back(OperatorToken(TokenKind::Operator, c));
      ++script.cursor;
      afterOperand = false;
    } else if (c == '-') {
      tokens.push_back(OperatorToken(afterOperand ? TokenKind::Operator : TokenKind::Negate, '-'));
      if (!afterOperand && ++signs > kMaxOperandNesting) NestingTooDeep(engine);
      ++script.cursor;
      afterOperand = false;
    } else if (IsModOperator(p)) {
      if (!afterOperand) Malformed(engine);
      tokens.push_back(OperatorToken(TokenKind::Operator, '%'));
      script.cursor += 4;
      afterOperand = false;
    } else if (afterOperand) {
      break;
    } else {
      Token operand{TokenKind::Operand, 0, TermSource::Other, 0, 0};
      operand.value = ReadTermUncached(engine, operand.source, operand.number);
      tokens.push_back(operand);
      afterOperand = true;
      signs = 0;
    }
  }
  if (depth != 0) ErrorBox(engine, kErrorCaption, "式のカッコの対応が間違っています");
}

bool StartsOperand(TokenKind kind) {
  return kind == TokenKind::Operand || kind == TokenKind::Open || kind == TokenKind::Negate;
}

void ToPostfix(Engine& engine, const std::vector<Token>& tokens, size_t begin, size_t end,
               std::vector<Token>& out);

// Converts the operand starting at `i` (a term, a group or a signed operand); returns the index
// after it.
size_t OperandToPostfix(Engine& engine, const std::vector<Token>& tokens, size_t i, size_t end,
                        std::vector<Token>& out) {
  const Token& token = tokens[i];
  if (token.kind == TokenKind::Operand) {
    out.push_back(token);
    return i + 1;
  }
  if (token.kind == TokenKind::Negate) {
    size_t next = i + 1;
    if (next < end && StartsOperand(tokens[next].kind))
      next = OperandToPostfix(engine, tokens, next, end, out);
    out.push_back(token);
    return next;
  }
  size_t close = i + 1;
  for (int nesting = 0; close < end; ++close) {
    if (tokens[close].kind == TokenKind::Open) ++nesting;
    if (tokens[close].kind == TokenKind::Close && nesting-- == 0) break;
  }
  if (close == end) Malformed(engine);
  ToPostfix(engine, tokens, i + 1, close, out);
  return close + 1;
}

// Pass 2: multiplicative operators bind tighter than additive ones, both to the left.
void ToPostfix(Engine& engine, const std::vector<Token>& tokens, size_t begin, size_t end,
               std::vector<Token>& out) {
  const Token* multiplicative = nullptr;
  const Token* additive = nullptr;
  size_t i = begin;
  while (i < end) {
    const Token& token = tokens[i];
    if (StartsOperand(token.kind)) {
      i = OperandToPostfix(engine, tokens, i, end, out);
      if (multiplicative) out.push_back(*multiplicative);
      continue;
    }
    if (token.kind == TokenKind::Close) Malformed(engine);
    if (token.op == '+' || token.op == '-') {
      if (additive) out.push_back(*additive);
      additive = &token;
      multiplicative = nullptr;
    } else {
      multiplicative = &token;
    }
    ++i;
  }
  if (additive) out.push_back(*additive);
}

int32_t Apply(Engine& engine, char op, int32_t left, int32_t right) {
  const uint32_t l = static_cast<uint32_t>(left), r = static_cast<uint32_t>(right);
  switch (op) {
    case '+':
      return static_cast<int32_t>(l + r);
    case '-':
      return static_cast<int32_t>(l - r);
    case '*':
      return static_cast<int32_t>(l * r);
    case '/':
      if (right == 0) ErrorBox(engine, "０除算エラー", "０で除算しました。");
      if (right == -1) return static_cast<int32_t>(0u - l);
      return left / right;
    default:
      if (right == 0) ErrorBox(engine, "０除算エラー", "０で剰余演算しました。");
      if (right == -1) return 0;
      return left % right;
  }
}

// Pass 3. With `current`, NumVar operands are read again from their variables (a remembered
// postfix form); else each operand's value as read is used.
int32_t Evaluate(Engine& engine, const std::vector<Token>& postfix, std::vector<int32_t>& stack,
                 bool current) {
  for (const Token& token : postfix) {
    if (token.kind == TokenKind::Operand) {
      stack.push_back(current && token.source == TermSource::NumVar
                          ? CachedTermValue(engine, token.source, token.number)
                          : token.value);
    } else if (token.kind == TokenKind::Negate) {
      if (stack.empty()) Malformed(engine);
      stack.back() = static_cast<int32_t>(0u - static_cast<uint32_t>(stack.back()));
    } else {
      if (stack.size() < 2) Malformed(engine);
      const int32_t right = stack.back();
      stack.pop_back();
      stack.back() = Apply(engine, token.op, stack.back(), right);
    }
  }
  if (stack.size() != 1) Malformed(engine);
  return stack.back();
}

bool RememberedForm(const Token& token) {
  return token.kind != TokenKind::Operand || token.source != TermSource::Other;
}

// Keeps the postfix form of an expression read from `offset` when every operand in it depends
// on the text alone.
void RememberExpression(Engine& engine, int offset, const std::vector<Token>& postfix) {
  if (!std::ranges::all_of(postfix, RememberedForm)) return;
  if (CachedOperand* slot = OperandSlot(engine, OperandReader::Number, offset)) {
    slot->source = TermSource::Other;
    slot->postfix = postfix;
  }
}

void RememberTerm(Engine& engine, int offset, TermSource source, int32_t value, int32_t number) {
  if (source == TermSource::Other) return;
  if (CachedOperand* slot = OperandSlot(engine, OperandReader::Number, offset)) {
    slot->source = source;
    slot->value = source == TermSource::NumVar ? number : value;
  }
}

// Passes 1 to 3 for an expression that is more than a lone term; `term` is its first term when
// `startsWithTerm`. Kept out of line, so that reading a lone term stays short.
[[gnu::noinline]] int32_t ReadCompoundExpression(Engine& engine, int offset, bool startsWithTerm,
                                                 const Token& term) {
  ListsForLevel level;
  Lists& lists = *level;
  if (startsWithTerm) lists.tokens.push_back(term);
  Tokenise(engine, lists.tokens, startsWithTerm);
  if (lists.tokens.size() == 1 && lists.tokens[0].kind == TokenKind::Operand) {
    const Token& only = lists.tokens[0];
    RememberTerm(engine, offset, only.source, only.value, only.number);
    return only.value;
  }
  ToPostfix(engine, lists.tokens, 0, lists.tokens.size(), lists.postfix);
  const int32_t value = Evaluate(engine, lists.postfix, lists.stack, false);
  RememberExpression(engine, offset, lists.postfix);
  return value;
}

// A remembered expression, evaluated with the variables' current values.
[[gnu::noinline]] int32_t EvaluateRemembered(Engine& engine, const CachedOperand& remembered) {
  ListsForLevel level;
  return Evaluate(engine, remembered.postfix, (*level).stack, true);
}

}  // namespace

int32_t ReadNumber(Engine& engine) {
  ScriptState& script = engine.script;
  if (const CachedOperand* hit = FindCachedOperand(engine, OperandReader::Number)) {
    if (hit->postfix.empty()) return CachedTermValue(engine, hit->source, hit->value);
    return EvaluateRemembered(engine, *hit);
  }
  const int offset = script.cursor;
  // The common case, a lone term, is read without the token lists.
  const char first = SkipSpaces(engine);
  const bool startsWithTerm =
      first != '\0' && !ContinuesExpression(script.buffer.c_str() + script.cursor);
  Token term{TokenKind::Operand, 0, TermSource::Other, 0, 0};
  if (startsWithTerm) {
    term.value = ReadTermUncached(engine, term.source, term.number);
    if (!ContinuesExpression(script.buffer.c_str() + script.cursor)) {
      RememberTerm(engine, offset, term.source, term.value, term.number);
      return term.value;
    }
  }
  return ReadCompoundExpression(engine, offset, startsWithTerm, term);
}
