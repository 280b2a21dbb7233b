#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using ofVec2f = glm::vec2;
using ofVec3f = glm::vec3;
