// The comparison operators of `if` and `notif`, read by their first byte rather than tried one
// by one: both the handler and the compiled conditions read them here.
#pragma once

#include <cstdint>

enum class Relation : uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// The operator at `p` ("=", "==", "!=", "<>", "<", "<=", ">", ">="); returns its length, or 0
// when there is none.
inline int ReadRelation(const char* p, Relation& relation) {
  switch (p[0]) {
    case '=':
      relation = Relation::Equal;
      return p[1] == '=' ? 2 : 1;
    case '!':
      relation = Relation::NotEqual;
      return p[1] == '=' ? 2 : 0;
    case '<':
      if (p[1] == '>') {
        relation = Relation::NotEqual;
        return 2;
      }
      relation = p[1] == '=' ? Relation::LessEqual : Relation::Less;
      return p[1] == '=' ? 2 : 1;
    case '>':
      relation = p[1] == '=' ? Relation::GreaterEqual : Relation::Greater;
      return p[1] == '=' ? 2 : 1;
    default:
      return 0;
  }
}

// Whether the relation holds for `order`: negative, zero or positive for left against right.
inline bool RelationHolds(Relation relation, int order) {
  switch (relation) {
    case Relation::Equal:
      return order == 0;
    case Relation::NotEqual:
      return order != 0;
    case Relation::Less:
      return order < 0;
    case Relation::LessEqual:
      return order <= 0;
    case Relation::Greater:
      return order > 0;
    case Relation::GreaterEqual:
      return order >= 0;
  }
  return false;
}

// The same for two numbers, without making an order first.
inline bool RelationHolds(Relation relation, int32_t left, int32_t right) {
  return RelationHolds(relation, (left > right) - (left < right));
}
