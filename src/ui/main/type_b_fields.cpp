/*
 * Maps the Type B distribution selector to the parameter fields it shows and to stored
 * distribution codes. TypeBFields gives, for one selector item, three field slots and a flag. The
 * flag is true exactly for the items whose labels follow centreMode. kCodes ties each item index
 * to a code, and DistributionCode and DistributionItem read it in both directions.
 */
#include "ui/main/type_b_fields.h"

#include "model/records.h"
#include "qt/text_convert.h"

using namespace Qt::StringLiterals;

namespace {
// Indexed by selector item: item 0 is DistNormal, item 4 DistUShaped.
constexpr std::array<uint8_t, kDistributionItems> kCodes = {DistNormal, DistUniform, DistTriangular,
                                                            DistTrapezoidal, DistUShaped};

// A field whose first member is true, carrying the label; unused slots are a default
// TParamField{}.
TParamField Shown(const QString& label)
{
    return {true, label};
}
} // namespace

TTypeBFields TypeBFields(int distributionItem, bool centreMode, bool bySelector)
{
    const QString centre = Tr3("Центр інтервалу", "Центр интервала", "Interval centre");
    const QString halfWidth = Tr3("Півширина інтервалу", "Полуширина интервала", "Interval half-width");
    // The int is cast straight to the enum, so selector items must keep the enum's order.
    switch (static_cast<TDistributionItem>(distributionItem)) {
    case TDistributionItem::Normal: {
        const QString lower = bySelector ? Tr3("Нижня межа", "Нижня граница", "Lower limit")
                                         : Tr3("Нижня межа", "Нижняя граница", "Lower limit");
        // Normal has three fields: probability first, then either centre and half-width or upper
        // and lower limits.
        return {{Shown(Tr3("Імовірність", "Вероятность", "Probability")),
                 Shown(centreMode ? centre : Tr3("Верхня межа", "Верхняя граница", "Upper limit")),
                 Shown(centreMode ? halfWidth : lower)},
                true};
    }
    case TDistributionItem::Uniform:
    case TDistributionItem::Triangular:
        return {
            {Shown(centreMode
                       ? centre
                       : Tr3("Верхня межа інтервалу", "Верхняя граница интервала", "Upper limit of the interval")),
             Shown(centreMode ? halfWidth
                              : Tr3("Нижня межа інтервалу", "Нижняя граница интервала", "Lower limit of the interval")),
             TParamField{}},
            true};
    case TDistributionItem::Trapezoidal:
        return {{Shown(centre), Shown(Tr3("а1", "а1", "a1")), Shown(Tr3("а2", "а2", "a2"))}, false};
    case TDistributionItem::UShaped:
        return {{Shown(bySelector ? Tr3("А(підсилення)", "А(Усиление)", "A (gain)")
                                  : Tr3("А(підсилення)", "А(усиление)", "A (gain)")),
                 TParamField{}, TParamField{}},
                false};
    }
    // An item outside the enum falls through the switch and yields a default TTypeBFields.
    return {};
}

uint8_t DistributionCode(int distributionItem)
{
    // An out-of-range item, such as -1 for no selection or 5, gives DistNone.
    if (distributionItem < 0 || distributionItem >= kDistributionItems)
        return DistNone;
    return kCodes[static_cast<size_t>(distributionItem)];
}

int DistributionItem(uint8_t code)
{
    // A linear search that returns the first item whose code matches, or -1 for any code kCodes
    // lacks.
    for (int item = 0; item < kDistributionItems; ++item) {
        if (kCodes[static_cast<size_t>(item)] == code)
            return item;
    }
    return -1;
}
