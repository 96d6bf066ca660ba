#include "formula/formula_printer.h"

#include "formula/formula_text.h"
#include "formula/tree_walk.h"

#include <string_view>
#include <vector>

namespace {

// How a printed text looks at its top level (outside brackets).
struct TShape {
    // How loosely the typed grammar binds it: 1 a sum, 2 a product (also "-a*b"), 3 a sign before an
    // operand, 4 a power, 5 an operand (number, name, call, bracketed text).
    int Level = 5;
    char32_t Lead = 0;    // the sign it starts with, 0 for none
    bool HasSum = false;  // a "+" or "-" between two operands
    bool AllPlus = true;  // every such operator is "+"
    bool HasProduct = false; // a "*", "/" or "^"
    bool AllTimes = true; // every such operator is "*"
    // A number with a signed exponent («1e-3»): the splitting rules look for "+" and "-" after a
    // "*", "/" or "^" and after a leading sign without regard to numbers, so there it must be bracketed.
    bool SignedExponent = false;
};

const TShape Bracketed{};

enum class TPlace { SumLeft, SumRight, ProductLeft, ProductRight, PowerLeft, PowerRight, SignOperand, PlusOperand, Argument };

bool IsSum(std::string_view op)
{
    return op == "+" || op == "-";
}

// The splitting rules read the text as this node only with these brackets.
bool SplittingNeedsExact(TPlace place, const TShape& c)
{
    switch (place) {
    case TPlace::SumLeft:
        return c.HasSum || c.Lead == U'+';
    case TPlace::ProductLeft:
    case TPlace::PowerLeft:
        return c.HasSum || c.HasProduct || c.Lead != 0;
    case TPlace::ProductRight:
    case TPlace::PowerRight:
    case TPlace::SignOperand:
        return c.HasSum || c.Lead != 0 || c.SignedExponent;
    default:
        return false;
    }
}

// The splitting rules read the text with this node's meaning only with these brackets: a sum
// (product) to the left of another operator keeps its meaning when all its operators are "+" ("*"),
// as the rules then only move the grouping.
bool SplittingNeedsMeaning(TPlace place, const TShape& c)
{
    switch (place) {
    case TPlace::SumLeft:
        return (c.HasSum && !c.AllPlus) || c.Lead == U'+';
    case TPlace::ProductLeft:
        return c.HasSum || (c.HasProduct && !c.AllTimes) || c.Lead == U'+';
    default:
        return SplittingNeedsExact(place, c);
    }
}

// The typed grammar reads the text as this node only with these brackets.
bool TypedNeedsExact(TPlace place, const TShape& c)
{
    switch (place) {
    case TPlace::SumRight:
    case TPlace::ProductLeft:
        return c.Level <= 1;
    case TPlace::ProductRight:
        return c.Level <= 2;
    case TPlace::PowerLeft:
        return c.Level < 5;
    case TPlace::PowerRight:
    case TPlace::SignOperand:
    case TPlace::PlusOperand:
        return c.Level < 3;
    default:
        return false;
    }
}

// Where the typed grammar groups a chain differently from the node, the meaning stays unless a "-"
// or "/" comes before the chain.
bool TypedNeedsMeaning(TPlace place, std::string_view op, const TShape& c)
{
    switch (place) {
    case TPlace::SumRight:
        return op == "-" && c.Level <= 1;
    case TPlace::ProductRight:
        return op == "/" ? c.Level <= 2 : c.Level <= 1;
    case TPlace::SignOperand:
    case TPlace::PlusOperand:
        return c.Level <= 1;
    default:
        return TypedNeedsExact(place, c);
    }
}

struct TItem {
    const TNode* Node = nullptr;
    int Left = -1;
    int Right = -1;
    bool Brackets = false;
    TShape Shape;
};

class TPrinter {
  public:
    explicit TPrinter(TFormulaGrammar exact) : Exact(exact) {}

    std::string Print(const TNode& root)
    {
        Collect(root);
        for (TItem& item : Items)
            Shape(item);
        return Emit();
    }

  private:
    void Collect(const TNode& root)
    {
        for (const TWalkedNode& walked : PostOrder(root)) {
            TItem item;
            item.Node = walked.Node;
            item.Left = walked.Left;
            item.Right = walked.Right;
            Items.push_back(item);
        }
    }

    bool NeedsBrackets(TPlace place, std::string_view op, const TItem& child) const
    {
        if (child.Node->Text == "++" && !child.Node->Right && place != TPlace::Argument)
            return true; // the splitting rules give a leading "+" everything up to the end of the piece
        const TShape& c = child.Shape;
        if (Exact == TFormulaGrammar::Splitting)
            return SplittingNeedsExact(place, c) || TypedNeedsMeaning(place, op, c);
        return TypedNeedsExact(place, c) || SplittingNeedsMeaning(place, c);
    }

    const TShape& Place(int child, TPlace place, std::string_view op)
    {
        TItem& item = Items[child];
        item.Brackets = NeedsBrackets(place, op, item);
        return item.Brackets ? Bracketed : item.Shape;
    }

    void Shape(TItem& item)
    {
        const TNode& node = *item.Node;
        TShape shape;
        if (!node.Left) {
            const std::string text = node.Symbol >= 0 ? std::string() : NumberWithExponentSign(node.Text);
            shape.SignedExponent = text.find_first_of("+-") != std::string::npos;
            item.Shape = shape;
            return;
        }
        if (!node.Right) {
            const bool sign = node.Text == "--" || node.Text == "++";
            if (!sign) {
                Place(item.Left, TPlace::Argument, node.Text);
                item.Shape = shape;
                return;
            }
            const TShape& x = Place(item.Left, node.Text == "--" ? TPlace::SignOperand : TPlace::PlusOperand, node.Text);
            shape = x;
            shape.Level = x.Level == 2 ? 2 : 3;
            shape.Lead = node.Text == "--" ? U'-' : U'+';
            item.Shape = shape;
            return;
        }
        const std::string_view op = node.Text;
        const bool sum = IsSum(op);
        const bool power = op == "^";
        const TShape& l = Place(item.Left, sum ? TPlace::SumLeft : (power ? TPlace::PowerLeft : TPlace::ProductLeft), op);
        const TShape& r = Place(item.Right, sum ? TPlace::SumRight : (power ? TPlace::PowerRight : TPlace::ProductRight), op);
        shape.Level = sum ? 1 : (power ? 4 : 2);
        shape.Lead = l.Lead;
        shape.HasSum = sum || l.HasSum || r.HasSum;
        shape.AllPlus = (!sum || op == "+") && l.AllPlus && r.AllPlus;
        shape.HasProduct = !sum || l.HasProduct || r.HasProduct;
        shape.AllTimes = (sum || op == "*") && l.AllTimes && r.AllTimes;
        shape.SignedExponent = l.SignedExponent || r.SignedExponent;
        item.Shape = shape;
    }

    // The text, written front to back from an explicit stack.
    std::string Emit() const
    {
        struct TPart {
            enum TKind { NodePart, LeafPart, TextPart };
            TKind Kind;
            int Item = -1;
            std::string_view Piece;
        };
        std::string text;
        std::vector<TPart> parts{TPart{TPart::NodePart, static_cast<int>(Items.size()) - 1, {}}};
        while (!parts.empty()) {
            const TPart part = parts.back();
            parts.pop_back();
            if (part.Kind == TPart::TextPart) {
                text += part.Piece;
                continue;
            }
            const TNode& node = *Items[part.Item].Node;
            if (part.Kind == TPart::LeafPart) {
                text += node.Symbol >= 0 ? node.Text : NumberWithExponentSign(node.Text);
                continue;
            }
            const auto write = [&parts](std::string_view piece) { parts.push_back(TPart{TPart::TextPart, -1, piece}); };
            const auto writeNode = [&parts](int item) { parts.push_back(TPart{TPart::NodePart, item, {}}); };
            // Pushed in reverse order of writing.
            if (Items[part.Item].Brackets)
                write(")");
            if (!node.Left) {
                parts.push_back(TPart{TPart::LeafPart, part.Item, {}});
            }
            else if (!node.Right) {
                const bool sign = node.Text == "--" || node.Text == "++";
                if (!sign)
                    write(")");
                writeNode(Items[part.Item].Left);
                if (sign) {
                    write(node.Text == "--" ? "-" : "+");
                }
                else {
                    write("(");
                    write(node.Text);
                }
            }
            else {
                writeNode(Items[part.Item].Right);
                write(node.Text);
                writeNode(Items[part.Item].Left);
            }
            if (Items[part.Item].Brackets)
                write("(");
        }
        return text;
    }

    TFormulaGrammar Exact;
    std::vector<TItem> Items;
};

} // namespace

std::string PrintFormula(const TNode& root, TFormulaGrammar exact)
{
    return TPrinter(exact).Print(root);
}
