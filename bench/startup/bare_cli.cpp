// The floor of manning-flow's start: a C++ program that prints one line,
// built by the same compiler with the same flags and the same standard
// library. Timed against the tool by bench/cli_startup.sh.
#include <iostream>

int main() {
  std::cout << "bare program\n";
  return 0;
}
