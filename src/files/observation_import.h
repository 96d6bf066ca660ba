#pragma once
// A new evaluation from columns of simultaneous observations: each column a Type A input named after
// it, with the sample correlation coefficients between the columns.
#include "files/number_table.h"
#include "model/records.h"

#include <memory>
#include <string>
#include <vector>

// columns: each a header word of the table or a 1-based column number; a numbered column takes the
// header's word, or "x" and its number when the table has no header. source names the inputs' origin in
// their descriptions. Raises EConvertError for a column the table lacks, a row without a value in a
// chosen column, or two columns of one name.
std::unique_ptr<TOrmetaCalc> ImportObservations(const TNumberTable& table, const std::vector<std::string>& columns,
                                                const std::string& source);
