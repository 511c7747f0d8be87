#include <cstdio>

int main() {
  std::puts("evac: nothing to run yet");
  return 0;
}
