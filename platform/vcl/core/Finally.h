#pragma once
// Finally{f}: runs f when the scope ends, on every way out (an update
// bracket closed also when the bracketed work raises).

template <class F>
struct Finally {
  F f;
  ~Finally() { f(); }
};
template <class F>
Finally(F) -> Finally<F>;
