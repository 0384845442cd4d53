#include <vector>
#include <glm/glm.hpp>
int Seed() { return 1; }
