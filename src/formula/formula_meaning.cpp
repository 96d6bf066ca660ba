#include "formula/formula_meaning.h"

#include "formula/formula_text.h"
#include "formula/tree_walk.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

// Every closed expression gets a number: equal numbers, equal meaning. A key is the kind of the
// expression followed by its parts' numbers.
enum TKind : int64_t { Leaf, Function, Power, Negative, Sum, Product };

// The meaning of a node on its way up. A sum or a product stays open while its parent adds to it; a
// flag of an item is "subtracted" in a sum and "divided" in a product, and Flip inverts all of them at
// once (a sum after "-", a product after "/"), so a long chain is never rewritten item by item.
struct TValue {
    enum TShape { Closed, OpenSum, OpenProduct };
    TShape Shape = Closed;
    int64_t Id = 0;       // Closed
    bool Negated = false; // a sign in front of the whole
    bool Flip = false;
    std::deque<std::pair<bool, int64_t>> Items;
};

class TMeaningTable {
  public:
    int64_t Intern(std::vector<int64_t> key)
    {
        const auto [place, added] = Ids.try_emplace(std::move(key), static_cast<int64_t>(Ids.size()));
        return place->second;
    }

    int64_t LeafId(const TNode& leaf)
    {
        const std::string text = leaf.Symbol >= 0 ? leaf.Text : NumberWithExponentSign(leaf.Text);
        const auto [place, added] = Texts.try_emplace(text, static_cast<int64_t>(Texts.size()));
        return Intern({Leaf, place->second});
    }

    int64_t FunctionId(const std::string& name) { return Texts.try_emplace(name, static_cast<int64_t>(Texts.size())).first->second; }

    // The number of a value that its parent does not extend.
    int64_t Close(TValue value)
    {
        int64_t id = value.Id;
        if (value.Shape == TValue::OpenSum) {
            // A sign in front of a sum goes into its terms.
            std::vector<int64_t> key{Sum};
            for (const auto& [subtracted, item] : value.Items) {
                key.push_back((subtracted != value.Flip) != value.Negated ? 1 : 0);
                key.push_back(item);
            }
            return Intern(std::move(key));
        }
        if (value.Shape == TValue::OpenProduct) {
            std::vector<int64_t> key{Product};
            for (const auto& [divided, item] : value.Items) {
                key.push_back(divided != value.Flip ? 1 : 0);
                key.push_back(item);
            }
            id = Intern(std::move(key));
        }
        return value.Negated ? Intern({Negative, id}) : id;
    }

    // The value as the terms of a sum (a sign goes onto its term) or as the factors of a product (a sign
    // stays in front of the product).
    TValue Opened(TValue value, TValue::TShape shape)
    {
        if (value.Shape == shape)
            return value;
        const bool negated = value.Negated;
        value.Negated = false;
        const bool sum = shape == TValue::OpenSum;
        TValue open;
        open.Shape = shape;
        open.Negated = negated && !sum;
        open.Items.emplace_back(negated && sum, Close(std::move(value)));
        return open;
    }

  private:
    std::map<std::vector<int64_t>, int64_t> Ids;
    std::map<std::string, int64_t> Texts;
};

// Joins two open sums (or products) in order; the shorter one is rewritten to the longer one's Flip
// and Negated, so a chain of n items costs O(n log n).
TValue Join(TValue first, TValue second, bool inverted)
{
    second.Flip = second.Flip != inverted;
    // Negated is folded into Flip for sums by the caller; for products it multiplies.
    const bool negated = first.Negated != second.Negated;
    first.Negated = false;
    second.Negated = false;
    if (first.Items.size() >= second.Items.size()) {
        for (const auto& [flag, item] : second.Items)
            first.Items.emplace_back((flag != second.Flip) != first.Flip, item);
        first.Negated = negated;
        return first;
    }
    for (auto it = first.Items.rbegin(); it != first.Items.rend(); ++it)
        second.Items.emplace_front((it->first != first.Flip) != second.Flip, it->second);
    second.Negated = negated;
    return second;
}

// A sign in front of a sum goes into its Flip, so that only products carry Negated while open.
TValue SumTerms(TMeaningTable& table, TValue value)
{
    TValue sum = table.Opened(std::move(value), TValue::OpenSum);
    sum.Flip = sum.Flip != sum.Negated;
    sum.Negated = false;
    return sum;
}

int64_t MeaningOf(TMeaningTable& table, const TNode& root)
{
    const std::vector<TWalkedNode> walk = PostOrder(root);
    std::vector<TValue> values(walk.size());
    for (size_t i = 0; i < walk.size(); ++i) {
        const TNode& node = *walk[i].Node;
        TValue& result = values[i];
        if (!node.Left) {
            result.Id = table.LeafId(node);
            continue;
        }
        TValue left = std::move(values[walk[i].Left]);
        if (!node.Right) {
            result = std::move(left);
            if (node.Text == "--")
                result.Negated = !result.Negated;
            else if (node.Text != "++") {
                TValue call;
                call.Id = table.Intern({Function, table.FunctionId(node.Text), table.Close(std::move(result))});
                result = std::move(call);
            }
            continue;
        }
        TValue right = std::move(values[walk[i].Right]);
        if (node.Text == "+" || node.Text == "-")
            result = Join(SumTerms(table, std::move(left)), SumTerms(table, std::move(right)), node.Text == "-");
        else if (node.Text == "*" || node.Text == "/")
            result = Join(table.Opened(std::move(left), TValue::OpenProduct),
                          table.Opened(std::move(right), TValue::OpenProduct), node.Text == "/");
        else
            result.Id = table.Intern({Power, table.Close(std::move(left)), table.Close(std::move(right))});
    }
    return table.Close(std::move(values.back()));
}

} // namespace

bool SameMeaning(const TNode& first, const TNode& second)
{
    TMeaningTable table;
    return MeaningOf(table, first) == MeaningOf(table, second);
}
