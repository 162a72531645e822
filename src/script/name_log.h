// The label and file logs: names compared without regard to case or slash direction.
#pragma once

#include <string>
#include <string_view>

struct NameLog;

inline constexpr size_t kNameLogCapacity = 10000;

// The form names are kept in: ASCII upper case, "/" turned into "\".
std::string LogForm(std::string_view name);
// Adds the name once; a full log keeps its entries and takes no more.
void AddToLog(NameLog& log, std::string_view name);
bool LogContains(const NameLog& log, std::string_view name);
