// A YAML document whose every node knows its file and line. Asking a node for what it is not throws an Error.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Packer/Error.h"

namespace Packer {

struct Yaml {
    enum class Kind { Null, Scalar, List, Map };

    static Yaml Load(const std::filesystem::path& file);
    static Yaml Parse(const std::string& text, const std::string& file);

    static Yaml MakeText(std::string text, Location where = {});
    static Yaml MakeNumber(double number, Location where = {});
    static Yaml MakeList(Location where = {});
    static Yaml MakeMap(Location where = {});

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsNumber() const;

    const std::string& Text() const;
    double Number() const;
    // A list of exactly so many numbers.
    std::vector<double> Numbers(size_t count) const;
    // The items of a list, or the entries of a map (each with its `key`), in order. Null has none.
    const std::vector<Yaml>& List() const;
    const std::vector<Yaml>& Map() const;

    // A map's entry; a null node at the map's place when there is none.
    Yaml operator[](std::string_view name) const;
    const Yaml* Find(std::string_view name) const;
    Yaml* Find(std::string_view name);
    const Yaml& Require(std::string_view name) const;
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    Yaml& Set(std::string name, Yaml value);
    std::optional<Yaml> Take(std::string_view name);
    // Maps are merged entry by entry; anything else is replaced.
    void Merge(const Yaml& over);

    // Unquoted numbers, true and false keep their types; every other scalar is a string.
    std::string Json() const;

    [[noreturn]] void Fail(const std::string& message) const { throw Error(where, message); }

    Kind kind = Kind::Null;
    std::string key;
    std::string scalar;
    bool quoted = false;
    std::vector<Yaml> items;
    Location where;
};

}  // namespace Packer
