#pragma once
// Bounds that keep damaged or hostile form files from exhausting the stack: objects, lists and
// collections nest at most this deep.
namespace vcl::detail {

constexpr int kMaxFormNesting = 200;

}  // namespace vcl::detail
