#pragma once

#include <streambuf>

namespace gloam {

// A stream buffer that takes what is written in runs of text: a single character comes through
// `xsputn` too, so a buffer that watches or holds the game's text has one place to do it.
class TextBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override = 0;
};

}  // namespace gloam
