#pragma once
// A tree's nodes in post-order (operands before their node), found without recursion: a tree can be as
// deep as a chain of terms is long.
#include "formula/parser.h"

#include <vector>

struct TWalkedNode {
    const TNode* Node = nullptr;
    int Left = -1;  // index of the operand nodes in the walk, -1 for none
    int Right = -1;
};

// The root is the last entry.
std::vector<TWalkedNode> PostOrder(const TNode& root);
