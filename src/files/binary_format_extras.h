#pragma once
// What an evaluation tree holds that the binary .orm format has no place for, so that saving to it asks
// first and `convert` refuses unless told to drop them.
#include "model/records.h"

#include <string>
#include <vector>

// One name a kind of extra, in the language of the moment ("conformity assessment"), each once however many
// evaluations of the tree hold it; empty when a .orm file keeps everything.
std::vector<std::string> BinaryFormatExtras(const TOrmetaCalc& calc);

// "the .orm format cannot keep: a, b" in the language of the moment.
std::string BinaryFormatExtrasText(const std::vector<std::string>& extras);
