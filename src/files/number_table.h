#pragma once
// A block of numbers as spreadsheets, text editors and instruments give it: cells separated by tabs,
// semicolons, commas or spaces, a decimal point or comma, empty lines, and perhaps a header row of
// words. Shared by the paste into observation grids and the import of observations.
#include <string>
#include <vector>

struct TNumberTable {
    std::vector<std::string> Header; // the header row's words; empty when the block has none
    std::vector<std::vector<double>> Rows;
    char Separator = ' '; // the one found between the cells: '\t', ';', ',' or ' ' (runs of spaces)
    char Decimal = '.';   // ',' when a number was written with a decimal comma
};

// Reads the whole block or nothing: a cell that is not a number raises EConvertError naming its row
// and column (1-based, as the user sees the block) and its text.
TNumberTable ParseNumberTable(const std::string& text);
