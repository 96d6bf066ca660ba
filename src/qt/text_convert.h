#pragma once
// Texts cross between the core (UTF-8 std::string) and the windows (QString) only through these.
#include <QString>

#include <string>

inline QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

inline std::string ToStd(const QString& text)
{
    return text.toStdString();
}

// A message of the window layer in its three languages, picked by the current language at this moment;
// like Msg, it has no form that leaves a language out.
QString Tr3(const char* ukrainian, const char* russian, const char* english);
