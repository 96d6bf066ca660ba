#pragma once
// The text format of an evaluation (.ormj): UTF-8 JSON in the words of the measurement, for people,
// version control and a laboratory's own scripts. Results are not stored: they are recomputed.
#include "model/records.h"

#include <memory>
#include <string>

inline constexpr const char* JsonFormatName = "ormeta-evaluation";
inline constexpr int JsonFormatVersion = 1;

// The whole tree as a JSON document with a final line break. Numbers are written as the shortest
// text that reads back as the same double.
std::string EvaluationToJson(const TOrmetaCalc& calc);

// Reads a document written by EvaluationToJson or by hand. Every value passes the checks the input
// editor makes; a failure raises EFileFormat whose message names the place: the line and column of
// malformed JSON, or the path of the field (inputs[3].observations[2]) and what was expected there.
// Keys the program does not know are not an error (a newer version may have written them): they
// become one warning on the main evaluation, code "format".
std::unique_ptr<TOrmetaCalc> EvaluationFromJson(const std::string& text);
