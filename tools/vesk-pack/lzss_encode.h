// The LZSS compressor for archive entries of type 2: greedy longest matches (2 to 17 bytes)
// among the last 256 bytes of the decoder's window, found through hash chains.
#pragma once

#include <string>
#include <string_view>

std::string LzssEncode(std::string_view data);
