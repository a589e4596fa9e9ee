#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

// A node as one line of text, for tables of what a screen shows: its class, picture or text,
// anchor, place, scale and opacity (places to a tenth of a unit), then its z-order, tag and name
// where they are set, and "hidden" when it is.
std::string describeNode(const engine::Node& node);

// The node and everything below it, one line a node, back to front, each child indented by two
// spaces more than its parent.
std::vector<std::string> describeTree(const engine::Node& node);
