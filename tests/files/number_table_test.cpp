/*
 * Checks ParseNumberTable and ImportObservations. ParseNumberTable turns pasted or imported text
 * into rows of doubles with an optional header, finding the cell separator and the decimal mark on
 * its own. ImportObservations makes Type A inputs from chosen columns of such a table. The
 * regional decimal separator decides only the case a lone comma leaves open. Bad cells and bad
 * column choices raise EConvertError, whose messages are compared in English.
 */
#include "files/number_table.h"
#include "files/observation_import.h"
#include "sample_trees.h"

#include "text/convert_error.h"
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using Rows = std::vector<std::vector<double>>;

TEST(NumberTable, BlocksFromSpreadsheetsEditorsAndInstruments)
{
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Header;
        Rows Expected;
        char Separator;
        char Decimal;
    };
    // The separator and decimal found are reported as well. A single column reports space and
    // point, as does text with nothing in it, which yields no rows and no header.
    const Case cases[] = {
        {"tabs, decimal commas", "12,5\t13\n14\t15,25\n", {}, {{12.5, 13}, {14, 15.25}}, '\t', ','},
        {"tabs, decimal points, CR LF", "1.5\t2\r\n3\t4\r\n", {}, {{1.5, 2}, {3, 4}}, '\t', '.'},
        {"semicolons, decimal commas", "1,5;2,5\n3;4\n", {}, {{1.5, 2.5}, {3, 4}}, ';', ','},
        {"commas, decimal points", "1.5,2\n3,4.25\n", {}, {{1.5, 2}, {3, 4.25}}, ',', '.'},
        {"spaces, decimal commas", "12,5  13,1\n 14 15\n", {}, {{12.5, 13.1}, {14, 15}}, ' ', ','},
        {"one column", "1\n2\n3\n", {}, {{1}, {2}, {3}}, ' ', '.'},
        {"empty lines skipped", "\n1;2\n\n  \n3;4\n\n", {}, {{1, 2}, {3, 4}}, ';', '.'},
        {"header of words", "V;I;phi\n5,007;19,663;1,0456\n", {"V", "I", "phi"}, {{5.007, 19.663, 1.0456}}, ';', ','},
        {"quoted header", "\"U, V\";\"R\"\n1;2\n", {"U, V", "R"}, {{1, 2}}, ';', '.'},
        {"exponents", "1e-3\t-2.5E+2\n", {}, {{0.001, -250}}, '\t', '.'},
        {"nothing", "\n \n", {}, {}, ' ', '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TNumberTable table = ParseNumberTable(c.Text);
        EXPECT_EQ(table.Header, c.Header);
        EXPECT_EQ(table.Rows, c.Expected);
        EXPECT_EQ(table.Separator, c.Separator);
        EXPECT_EQ(table.Decimal, c.Decimal);
    }
}

// A column copied from a spreadsheet has no separator to tell "12,5" from two cells: the user's own
// decimal separator decides, as the spreadsheet that wrote it did.
TEST(NumberTable, ALoneCommaOnEachLineFollowsTheRegionalDecimalSeparator)
{
    // The regional separators are saved and restored at the end; EXPECT failures do not end the
    // test, so they do not skip the restore.
    const TRegionalSeparators saved = RegionalSeparators();
    struct Case {
        const char* Decimal;
        std::string Text;
        Rows Expected;
    };
    // With ',' as the regional decimal, 12,5 alone is 12.5; with '.' it is two cells. A comma in
    // the header, a line with two commas or a point elsewhere makes the comma a separator for the
    // whole block; a header without a comma does not.
    const Case cases[] = {
        {",", "12,5\n13,1\n", {{12.5}, {13.1}}},
        {".", "12,5\n13,1\n", {{12, 5}, {13, 1}}},
        {",", "V,I\n12,5\n", {{12, 5}}},     // the header's comma separates
        {",", "12,5\n13,1,7\n", {{12, 5}, {13, 1, 7}}},
        {",", "U\n12,5\n13\n", {{12.5}, {13}}},
        {",", "1.5,2\n", {{1.5, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        SetRegionalSeparators({c.Decimal, " "});
        EXPECT_EQ(ParseNumberTable(c.Text).Rows, c.Expected);
    }
    SetRegionalSeparators(saved);
}

TEST(NumberTable, TheFirstBadCellRefusesTheWholeBlockNamingItsPlace)
{
    const LanguageScope english(TLanguage::English);
    struct Case {
        std::string Text;
        std::string Expected;
    };
    const Case cases[] = {
        {"1;2\n3;x\n", "Row, column 2, 2: «x» is not a number."},
        {"1;2\n\n3;4;abc\n", "Row, column 3, 3: «abc» is not a number."},
        {"V;I\n1;2\nmean;3\n", "Row, column 3, 1: «mean» is not a number."},
        {"1;;2\n", "Row, column 1, 2: «» is not a number."},
        {"1,234.5\t2\n", "Row, column 1, 1: «1,234.5» is not a number."},
    };
    for (const Case& c : cases) {
        try {
            ParseNumberTable(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        }
        catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), c.Expected);
        }
    }
}

// GUM H.2: five simultaneous readings of V, I and φ.
TEST(ObservationImport, GumH2ReadingsGiveTheGumsMeansUncertaintiesAndCorrelations)
{
    // Five rows of three quantities, with decimal commas and a header.
    const TNumberTable table = ParseNumberTable("V;I;phi\n"
                                                "5,007;19,663;1,0456\n"
                                                "4,994;19,639;1,0438\n"
                                                "5,005;19,640;1,0468\n"
                                                "4,990;19,685;1,0428\n"
                                                "4,999;19,678;1,0433\n");
    // Columns are picked by header name or by 1-based number, so 2 is the column I.
    const auto calc = ImportObservations(table, {"V", "2", "phi"}, "h2.csv");
    ASSERT_EQ(calc->TypeA.size(), 3u);
    EXPECT_EQ(calc->TypeA[1]->Name, "I");
    const double means[] = {4.9990, 19.6610, 1.04446};
    // The uncertainty is that of the mean. V's deviations from 4.999 square to a sum of 206·10⁻⁶,
    // so s = √(206·10⁻⁶/4) ≈ 0.00718 and s/√5 ≈ 0.0032.
    const double uncertainties[] = {0.0032, 0.0095, 0.00075};
    const double tolerances[] = {0.00005, 0.00005, 0.000005};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(calc->TypeA[i]->Value, means[i], tolerances[i]) << i;
        EXPECT_NEAR(calc->TypeA[i]->StdUncertainty, uncertainties[i], uncertainties[i] * 0.02) << i;
    }
    // Correlations come from the simultaneous rows and fill both sides of the matrix.
    EXPECT_NEAR(calc->Correlation[0][1], -0.36, 0.005);
    EXPECT_NEAR(calc->Correlation[0][2], 0.86, 0.005);
    EXPECT_NEAR(calc->Correlation[1][2], -0.65, 0.005);
    EXPECT_EQ(calc->Correlation[2][1], calc->Correlation[1][2]);
}

TEST(ObservationImport, ColumnsTheDataLackAreRefused)
{
    const LanguageScope english(TLanguage::English);
    // Data row 2 holds only one value.
    const TNumberTable table = ParseNumberTable("a;b\n1;2\n3\n");
    // A missing name, a column that a short row lacks (counted among data rows here), and one
    // column chosen both by name and by number 1.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"c"}, "The data have no column «c»."},
        {{"b"}, "Data row 2 has no value in the column «b»."},
        {{"a", "1"}, "The column «a» is chosen twice."},
    };
    for (const auto& [columns, expected] : cases) {
        try {
            ImportObservations(table, columns, "d.csv");
            ADD_FAILURE() << expected;
        }
        catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }
    // Without a header, a column chosen by number is named x followed by that number.
    EXPECT_EQ(ImportObservations(ParseNumberTable("1 2\n3 4\n"), {"2"}, "d.csv")->TypeA[0]->Name, "x2");
}
