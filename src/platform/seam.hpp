#pragma once

// A seam is one replaceable platform service. The game asks `current<I>()`; with nothing installed
// it gets the default, and a `Use<I>` scope installs another implementation (a test double, a
// different back end) until the scope ends.

namespace gloam {

template <class I>
I& defaultOf();  // defined next to each interface

template <class I>
I*& installed() {
  static I* slot = nullptr;
  return slot;
}

template <class I>
I& current() {
  I* p = installed<I>();
  return p != nullptr ? *p : defaultOf<I>();
}

template <class I>
class Use {
 public:
  explicit Use(I& impl) : saved_(installed<I>()) { installed<I>() = &impl; }
  ~Use() { installed<I>() = saved_; }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  I* saved_;
};

}  // namespace gloam
