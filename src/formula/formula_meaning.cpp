#include "formula/formula_meaning.h"

#include "formula/formula_text.h"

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

    // The value as the terms of a sum.
    TValue Terms(TValue value)
    {
        if (value.Shape == TValue::OpenSum)
            return value;
        const bool negated = value.Negated;
        value.Negated = false;
        TValue sum;
        sum.Shape = TValue::OpenSum;
        sum.Items.emplace_back(negated, Close(std::move(value)));
        return sum;
    }

    // The value as the factors of a product; a sign stays in front of the product.
    TValue Factors(TValue value)
    {
        if (value.Shape == TValue::OpenProduct)
            return value;
        const bool negated = value.Negated;
        value.Negated = false;
        TValue product;
        product.Shape = TValue::OpenProduct;
        product.Negated = negated;
        product.Items.emplace_back(false, Close(std::move(value)));
        return product;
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
    TValue sum = table.Terms(std::move(value));
    sum.Flip = sum.Flip != sum.Negated;
    sum.Negated = false;
    return sum;
}

int64_t MeaningOf(TMeaningTable& table, const TNode& root)
{
    // Post-order on an explicit stack: a tree can be as deep as a chain is long.
    struct TVisit {
        const TNode* Node;
        bool OperandsDone;
    };
    std::vector<TVisit> visits{TVisit{&root, false}};
    std::vector<TValue> values;
    while (!visits.empty()) {
        const TVisit visit = visits.back();
        visits.pop_back();
        const TNode& node = *visit.Node;
        if (!node.Left) {
            TValue leaf;
            leaf.Id = table.LeafId(node);
            values.push_back(std::move(leaf));
            continue;
        }
        if (!visit.OperandsDone) {
            visits.push_back(TVisit{&node, true});
            if (node.Right)
                visits.push_back(TVisit{node.Right.get(), false});
            visits.push_back(TVisit{node.Left.get(), false});
            continue;
        }
        if (!node.Right) {
            TValue& operand = values.back();
            if (node.Text == "--")
                operand.Negated = !operand.Negated;
            else if (node.Text != "++") {
                TValue call;
                call.Id = table.Intern({Function, table.FunctionId(node.Text), table.Close(std::move(operand))});
                operand = std::move(call);
            }
            continue;
        }
        TValue right = std::move(values.back());
        values.pop_back();
        TValue left = std::move(values.back());
        values.pop_back();
        TValue result;
        if (node.Text == "+" || node.Text == "-") {
            result = Join(SumTerms(table, std::move(left)), SumTerms(table, std::move(right)), node.Text == "-");
        }
        else if (node.Text == "*" || node.Text == "/") {
            result = Join(table.Factors(std::move(left)), table.Factors(std::move(right)), node.Text == "/");
        }
        else {
            result.Id = table.Intern({Power, table.Close(std::move(left)), table.Close(std::move(right))});
        }
        values.push_back(std::move(result));
    }
    return table.Close(std::move(values.back()));
}

} // namespace

bool SameMeaning(const TNode& first, const TNode& second)
{
    TMeaningTable table;
    return MeaningOf(table, first) == MeaningOf(table, second);
}
