#pragma once
// Helpers shared by the formula tests.
#include "formula/parser.h"
#include "text/language.h"

#include <string>

// A tree as a bracketed string: a leaf is its text, a unary node "text(operand)", a binary node
// "(left op right)". «a-b-c» gives "(a-(b-c))", «-a*b» gives "--((a*b))".
inline std::string TreeText(const TNode& node)
{
    if (!node.Left && !node.Right)
        return node.Text;
    if (!node.Right)
        return node.Text + "(" + TreeText(*node.Left) + ")";
    if (!node.Left)
        return "<broken " + node.Text + ">";
    return "(" + TreeText(*node.Left) + node.Text + TreeText(*node.Right) + ")";
}

// Sets the language flag for one test and restores it afterwards.
class TLanguageGuard {
  public:
    explicit TLanguageGuard(TLanguage language) : Saved(CurrentLanguage()) { SetCurrentLanguage(language); }
    ~TLanguageGuard() { SetCurrentLanguage(Saved); }
    TLanguageGuard(const TLanguageGuard&) = delete;
    TLanguageGuard& operator=(const TLanguageGuard&) = delete;

  private:
    TLanguage Saved;
};

inline constexpr TLanguage AllLanguages[] = {TLanguage::Ukrainian, TLanguage::Russian, TLanguage::English};

// The six messages of the parser (and our depth message) in the three languages.
inline constexpr TMessage NoOperands{"Немає операндів", "Нет операндов", "No operands"};
inline constexpr TMessage TooFewOpening{"Недостатньо відкривних дужок", "Недостаточно открывающих скобок",
                                        "Too few opening brackets"};
inline constexpr TMessage TooFewClosing{"Недостатньо закривних дужок", "Недостаточно закрывающих скобок",
                                        "Too few closing brackets"};
inline constexpr TMessage FractionMissing{"Дробова частина не вказана", "Дробная часть не указана",
                                          "The fractional part is missing"};
inline constexpr TMessage MissingOperator{"Не вистачає оператора", "Не хватает оператора", "An operator is missing"};
inline constexpr TMessage UnknownName{"Знайдено невизначений ідентифікатор (змінну)",
                                      "Найден неизвестный идентификатор (переменная)",
                                      "Undefined identifier (variable) found"};
inline constexpr TMessage TooDeep{"Формула занадто складна: вкладеність перевищує 2000 рівнів",
                                  "Формула слишком сложна: вложенность превышает 2000 уровней",
                                  "The formula is too complex: nesting exceeds 2000 levels"};
