#pragma once

// One key list serves both directions of a settings file: a function
// template visits each key once (section, key, field and default together)
// and is run with the reader, which fills the fields from the file, or with
// the writer, which stores them after clearing the sections it owns.
//
//   template <class V, class F> void Keys(V& v, F& f) {
//       v.Owns("Sort");
//       v.Key("Sort", "Index", f.SortIndex, 3);
//   }

#include <string>
#include <string_view>

#include "platform/ini_file.h"
#include "platform/types.h"

class TIniFieldReader {
public:
    explicit TIniFieldReader(const TMemIniFile& ini) : fIni(ini) {}

    void Owns(std::string_view) {}

    void Key(std::string_view s, std::string_view k, Integer& v, Integer def) { v = fIni.ReadInteger(s, k, def); }
    // An integer key kept in an 8-bit field; a value it cannot hold is
    // noted on the file and gives the default.
    void Key(std::string_view s, std::string_view k, Byte& v, Integer def) {
        const Integer n = fIni.ReadInteger(s, k, def);
        if (n < 0 || n > 255) fIni.NoteUnfit(s, k);
        v = static_cast<Byte>(n < 0 || n > 255 ? def : n);
    }
    void Key(std::string_view s, std::string_view k, bool& v, bool def) { v = fIni.ReadBool(s, k, def); }
    void Key(std::string_view s, std::string_view k, double& v, double def) { v = fIni.ReadFloat(s, k, def); }
    void Key(std::string_view s, std::string_view k, std::string& v, std::string_view def) {
        v = fIni.ReadString(s, k, def);
    }

    // An element of a fixed record array (get / set).
    template <class A, class D>
    void Element(std::string_view s, std::string_view k, A& a, size_t i, const D& def) {
        auto v = a.get(i);
        Key(s, k, v, def);
        a.set(i, v);
    }

    // Keys that are read only (an older form the writer no longer stores);
    // `keys` is called with the reader.
    template <class F>
    void ReadOnly(F&& keys) {
        keys(*this);
    }

    const TMemIniFile& Ini() const { return fIni; }

private:
    const TMemIniFile& fIni;
};

class TIniFieldWriter {
public:
    explicit TIniFieldWriter(TMemIniFile& ini) : fIni(ini) {}

    void Owns(std::string_view s) { fIni.EraseSection(s); }

    template <class D>
    void Key(std::string_view s, std::string_view k, Integer v, const D&) {
        fIni.WriteInteger(s, k, v);
    }
    template <class D>
    void Key(std::string_view s, std::string_view k, Byte v, const D&) {
        fIni.WriteInteger(s, k, v);
    }
    template <class D>
    void Key(std::string_view s, std::string_view k, bool v, const D&) {
        fIni.WriteBool(s, k, v);
    }
    template <class D>
    void Key(std::string_view s, std::string_view k, double v, const D&) {
        fIni.WriteFloat(s, k, v);
    }
    template <class D>
    void Key(std::string_view s, std::string_view k, const std::string& v, const D&) {
        fIni.WriteString(s, k, v);
    }

    template <class A, class D>
    void Element(std::string_view s, std::string_view k, const A& a, size_t i, const D& def) {
        Key(s, k, a.get(i), def);
    }

    template <class F>
    void ReadOnly(F&&) {}

    TMemIniFile& Ini() { return fIni; }

private:
    TMemIniFile& fIni;
};
