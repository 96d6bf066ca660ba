/*
 * Lists a tree's nodes with each node after its operands, using an explicit stack of visits
 * instead of recursion. Beside each node it stores the walk indices of its operands, so a caller
 * can evaluate the list front to back.
 */
#include "formula/tree_walk.h"

std::vector<TWalkedNode> PostOrder(const TNode& root)
{
    struct TVisit {
        const TNode* Node;
        bool OperandsDone;
    };
    std::vector<TWalkedNode> walk;
    std::vector<TVisit> visits{TVisit{&root, false}};
    std::vector<int> done; // walked operands not yet taken by their node
    while (!visits.empty()) {
        const TVisit visit = visits.back();
        visits.pop_back();
        if (visit.Node->Left && !visit.OperandsDone) {
            visits.push_back(TVisit{visit.Node, true});
            if (visit.Node->Right)
                visits.push_back(TVisit{visit.Node->Right.get(), false});
            visits.push_back(TVisit{visit.Node->Left.get(), false});
            continue;
        }
        TWalkedNode node;
        node.Node = visit.Node;
        // Left is pushed last, so it is walked first. The right operand's index therefore lies
        // above the left one's in done, and it is taken first.
        if (visit.Node->Right) {
            node.Right = done.back();
            done.pop_back();
        }
        if (visit.Node->Left) {
            node.Left = done.back();
            done.pop_back();
        }
        done.push_back(static_cast<int>(walk.size()));
        walk.push_back(node);
    }
    return walk;
}
