#pragma once
// The two evaluation file formats behind one interface, so that the window, the command line and
// convert never decide by the extension themselves.
#include "model/records.h"

#include <memory>
#include <string>

struct TFileFormat {
    const char* Extension; // with its dot, as the file dialogs and messages name it
    std::unique_ptr<TOrmetaCalc> (*Read)(const std::string& bytes);
    std::string (*Write)(const TOrmetaCalc& calc);
};

// The binary .orm format, for exchange with older programs.
const TFileFormat& BinaryFileFormat();
// The text format, UTF-8 JSON.
const TFileFormat& TextFileFormat();
// The text format for a path ending in ".ormj" (in any letter case), the binary format otherwise.
const TFileFormat& FileFormatOf(const std::string& path);
