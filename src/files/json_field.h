#pragma once
// A value of a JSON document together with the path that leads to it (inputs[3].observations[2]), so
// that every complaint about a file says where in it the fault lies.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

class TJsonField {
  public:
    TJsonField(const nlohmann::json& value, std::string path) : Value(value), Path(std::move(path)) {}

    const std::string& Where() const { return Path; }
    const nlohmann::json& Raw() const { return Value; }

    // A member that must be present.
    TJsonField At(const char* key) const;
    // A member that may be absent (null counts as absent).
    std::optional<TJsonField> Find(const char* key) const;
    // The items of an array.
    std::vector<TJsonField> Items() const;
    // Members of an object not in known, by their paths, for the warning about keys this program does
    // not know.
    void CollectUnknownKeys(std::initializer_list<const char*> known, std::vector<std::string>& into) const;
    void CollectUnknownKeys(const std::vector<const char*>& known, std::vector<std::string>& into) const;

    double Number() const; // finite
    std::vector<double> Numbers() const;
    std::string Text() const;
    bool Flag() const;
    int32_t Whole() const; // a whole number that fits an int32

    // Ends the read: "path: " and the reason, in the language of the moment.
    [[noreturn]] void Fail(const std::string& ukrainian, const std::string& russian, const std::string& english) const;

  private:
    void Expect(bool holds, const char* ukrainian, const char* russian, const char* english) const;

    const nlohmann::json& Value;
    std::string Path;
};
