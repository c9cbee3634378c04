#include "main/game.hpp"

int main() {
  return gloam::play();
}
