#pragma once
// Whether two trees stand for the same calculation apart from how sums and products are grouped:
// a sum is its terms with their signs in order, a product its factors and divisors in order, a sign
// before a product or a sum is taken out of it. So a+(b+c) and (a+b)+c, x*(y/z) and (x*y)/z, -(a*b)
// and (-a)*b mean the same; a-(b+c) and (a-b)+c, a/(b*c) and (a/b)*c, a^(2*b) and (a^2)*b do not.
// Numbers are compared as both grammars read their texts («2e5» and «2e+5» are the same).
#include "formula/parser.h"

bool SameMeaning(const TNode& first, const TNode& second);
