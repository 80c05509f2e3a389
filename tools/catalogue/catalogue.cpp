// The text catalogues' build tool: reads po/languages, po/tarvik.pot and one
// .po file a language, and
//   compile OUTDIR            writes model/TextIds.h and model/CatalogueData.cpp
//                             (tables of every text of every language, compiled in);
//   check [SRCDIR [HELPDIR]]  tells every catalogue entry that is missing, fuzzy,
//                             left over or has other placeholders or plural forms
//                             than the template, every Cyrillic text in SRCDIR and
//                             every help page of the languages table HELPDIR lacks;
//   merge IN OUT              writes IN with each line holding {{Id}} once in
//                             English and once a language (desktop entry, AppStream).
// Usage: catalogue PODIR MODE ARGS. Exit status 1 on any fault it reports.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string context, id, idPlural, note;
  std::vector<std::string> forms;  // msgstr, or msgstr[0..]
  bool fuzzy = false;
  int line = 0;
};

struct Catalogue {
  std::string path;
  std::string header;  // the msgstr of the empty msgid
  std::vector<Entry> entries;
  std::map<std::string, size_t> byContext;
  bool ok = true;
};

struct Language {
  int number = 0;
  std::string code, name, help, alsoFor;
};

int faults = 0;
void Fault(const std::string& where, const std::string& what) {
  std::cerr << where << ": " << what << "\n";
  ++faults;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// A quoted PO string's contents with its escapes resolved.
bool Unquote(const std::string& s, std::string& out) {
  const std::string t = Trim(s);
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    char c = t[i];
    if (c == '\\' && i + 2 < t.size()) {
      c = t[++i];
      switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        default: return false;
      }
    } else {
      out += c;
    }
  }
  return true;
}

Catalogue ReadCatalogue(const fs::path& path) {
  Catalogue cat;
  cat.path = path.string();
  std::ifstream in(path);
  if (!in) {
    Fault(cat.path, "cannot be read");
    cat.ok = false;
    return cat;
  }
  Entry e;
  std::string* into = nullptr;
  bool any = false;
  int number = 0;
  auto finish = [&] {
    if (any) {
      if (e.context.empty() && e.id.empty()) {
        cat.header = e.forms.empty() ? "" : e.forms[0];
      } else if (e.context.empty()) {
        Fault(cat.path + ":" + std::to_string(e.line), "an entry without msgctxt");
      } else if (cat.byContext.count(e.context)) {
        Fault(cat.path + ":" + std::to_string(e.line), "msgctxt \"" + e.context + "\" twice");
      } else {
        cat.byContext[e.context] = cat.entries.size();
        cat.entries.push_back(e);
      }
    }
    e = Entry{};
    into = nullptr;
    any = false;
  };
  std::string line;
  while (std::getline(in, line)) {
    ++number;
    const std::string t = Trim(line);
    if (t.empty()) {
      finish();
      continue;
    }
    if (t[0] == '#') {
      if (into && any && !e.forms.empty()) finish();  // a comment opens the next entry
      if (t.rfind("#.", 0) == 0) e.note += (e.note.empty() ? "" : "\n") + Trim(t.substr(2));
      if (t.rfind("#,", 0) == 0 && t.find("fuzzy") != std::string::npos) e.fuzzy = true;
      continue;
    }
    if (!any) e.line = number;
    any = true;
    std::string text;
    if (t[0] == '"') {
      if (!into || !Unquote(t, *into)) Fault(cat.path + ":" + std::to_string(number), "stray text");
      continue;
    }
    const size_t space = t.find(' ');
    const std::string key = t.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : t.substr(space + 1);
    if (key == "msgctxt") {
      if (!e.forms.empty()) {  // no blank line between two entries
        finish();
        e.line = number;
        any = true;
      }
      into = &e.context;
    } else if (key == "msgid") {
      into = &e.id;
    } else if (key == "msgid_plural") {
      into = &e.idPlural;
    } else if (key == "msgstr" || key.rfind("msgstr[", 0) == 0) {
      const size_t n = key == "msgstr" ? 0 : std::strtoul(key.c_str() + 7, nullptr, 10);
      if (e.forms.size() <= n) e.forms.resize(n + 1);
      into = &e.forms[n];
    } else {
      Fault(cat.path + ":" + std::to_string(number), "unknown keyword " + key);
      continue;
    }
    if (!Unquote(rest, *into)) Fault(cat.path + ":" + std::to_string(number), "a bad string");
  }
  finish();
  return cat;
}

std::vector<Language> ReadLanguages(const fs::path& path) {
  std::vector<Language> out;
  std::ifstream in(path);
  if (!in) Fault(path.string(), "cannot be read");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, '|');) f.push_back(Trim(part));
    if (f.size() < 4 || f[0].empty() || f[0].find_first_not_of("0123456789") != std::string::npos) {
      Fault(path.string() + ":" + std::to_string(number),
            "a row is: number | code | name | help page | other desktop languages");
      continue;
    }
    Language l;
    l.number = std::stoi(f[0]);
    l.code = f[1];
    l.name = f[2];
    l.help = f[3];
    l.alsoFor = f.size() > 4 ? f[4] : "";
    out.push_back(l);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.number < b.number; });
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i].number != int(i)) Fault(path.string(), "the numbers must run 0, 1, 2 … without a gap");
  if (std::none_of(out.begin(), out.end(), [](auto& l) { return l.code == "en"; }))
    Fault(path.string(), "English (en) must be one of the languages: it is the fallback");
  return out;
}

// "nplurals=3; plural=(…);" → 3 and the expression, or 0 when it is not there.
int PluralForms(const std::string& header, std::string& expression) {
  const size_t at = header.find("Plural-Forms:");
  if (at == std::string::npos) return 0;
  const std::string line = header.substr(at, header.find('\n', at) - at);
  const size_t n = line.find("nplurals=");
  const size_t p = line.find("plural=", n == std::string::npos ? 0 : n + 9);
  if (n == std::string::npos || p == std::string::npos) return 0;
  expression = Trim(line.substr(p + 7));
  while (!expression.empty() && expression.back() == ';') expression.pop_back();
  // The expression becomes C++: only n, numbers and C's operators may be in it.
  if (expression.empty() ||
      expression.find_first_not_of("n0123456789 %<>=!&|?:()+-*/") != std::string::npos)
    return 0;
  return std::atoi(line.c_str() + n + 9);
}

// What a text puts in: printf's %s and %d in order, and %1… and {name} as a set.
std::string Placeholders(const std::string& s) {
  std::string printfOnes;
  std::set<std::string> named;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 1 < s.size()) {
      const char c = s[i + 1];
      if (c == 's' || c == 'd') printfOnes += std::string("%") + c;
      if (c >= '1' && c <= '9') named.insert(s.substr(i, 2));
      if (c == '%') ++i;
    } else if (s[i] == '{') {
      const size_t end = s.find('}', i);
      if (end != std::string::npos) named.insert(s.substr(i, end - i + 1));
    }
  }
  std::string out = printfOnes;
  for (const auto& n : named) out += " " + n;
  return out;
}

// Whether a translation puts in what the template's text does. A plural form may leave
// out a %d that stands last (the number itself, as some languages write "once").
bool Fits(const Entry& templ, size_t form, const std::string& text) {
  const std::string& english = form == 0 || templ.idPlural.empty() ? templ.id : templ.idPlural;
  const std::string got = Placeholders(text), need = Placeholders(english);
  if (got == need) return true;
  if (templ.idPlural.empty()) return false;
  // printf's placeholders come first in the summary, in order: only a last %d may go.
  const size_t printfEnd = need.find(' ') == std::string::npos ? need.size() : need.find(' ');
  if (printfEnd < 2 || need.compare(printfEnd - 2, 2, "%d") != 0) return false;
  return got == need.substr(0, printfEnd - 2) + need.substr(printfEnd);
}

std::string Literal(const std::string& s) {
  std::string out = "\"";
  for (const unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    } else if (c == '?') {
      out += "\\?";  // never part of a trigraph
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string EnumName(const std::string& context) {
  std::string out = context;
  std::replace(out.begin(), out.end(), '.', '_');
  return out;
}

bool GoodContext(const std::string& c) {
  if (c.empty() || !std::isalpha(static_cast<unsigned char>(c[0]))) return false;
  for (size_t i = 0; i < c.size(); ++i) {
    const unsigned char ch = c[i];
    if (ch == '.' && i + 1 < c.size() && c[i + 1] != '.') continue;
    if (!std::isalnum(ch)) return false;
  }
  return true;
}

// Writes only when the text differs, so a build after an unchanged catalogue recompiles nothing.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) Fault(path.string(), "cannot be written");
}

struct Set {
  std::vector<Language> languages;
  Catalogue pot;
  std::vector<Catalogue> catalogues;  // by language number
  std::vector<int> plurals;           // nplurals by language
  std::vector<std::string> expressions;
  int english = 0;
};

Set Load(const fs::path& dir) {
  Set set;
  set.languages = ReadLanguages(dir / "languages");
  set.pot = ReadCatalogue(dir / "tarvik.pot");
  for (const Entry& e : set.pot.entries)
    if (!GoodContext(e.context))
      Fault(set.pot.path + ":" + std::to_string(e.line),
            "msgctxt must be words of letters and digits joined by dots: " + e.context);
  for (const Language& l : set.languages) {
    set.catalogues.push_back(ReadCatalogue(dir / (l.code + ".po")));
    std::string expression;
    const int n = PluralForms(set.catalogues.back().header, expression);
    if (n < 1 || n > 6)
      Fault(set.catalogues.back().path, "no usable Plural-Forms (nplurals=N; plural=EXPRESSION;)");
    set.plurals.push_back(std::max(n, 1));
    set.expressions.push_back(n >= 1 ? expression : "0");
    if (l.code == "en") set.english = l.number;
  }
  return set;
}

// The text of one entry of one language: its own, else English, else the template's msgid.
std::string Resolve(const Set& set, int language, const Entry& templ, size_t form) {
  for (const int lang : {language, set.english}) {
    const Catalogue& c = set.catalogues[size_t(lang)];
    const auto it = c.byContext.find(templ.context);
    if (it == c.byContext.end()) continue;
    const Entry& e = c.entries[it->second];
    if (e.fuzzy) continue;
    // A plural form the language does not have is taken from its last one.
    if (e.forms.empty()) continue;
    const size_t at = std::min(form, e.forms.size() - 1);
    const std::string& text = e.forms[at];
    // A translation that puts in other things than the English would read the wrong
    // arguments: the English stands in for it (the check reports it).
    if (!text.empty() && Fits(templ, at, text)) return text;
  }
  return form == 0 || templ.idPlural.empty() ? templ.id : templ.idPlural;
}

int Compile(const Set& set, const fs::path& out) {
  const auto& entries = set.pot.entries;
  int maxForms = 1;
  for (int n : set.plurals) maxForms = std::max(maxForms, n);
  std::vector<size_t> pluralOnes;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].idPlural.empty()) pluralOnes.push_back(i);

  std::ostringstream h;
  h << "// Made by tools/catalogue from po/tarvik.pot and po/languages: do not edit.\n"
       "#pragma once\n#include <cstdint>\n\nnamespace tarvik {\n\n"
       "// Every text of the program, named by its context in the catalogues.\n"
       "enum class TextId : uint16_t {\n";
  for (const Entry& e : entries) h << "  " << EnumName(e.context) << ",\n";
  h << "};\n\nconstexpr int kTextCount = " << entries.size() << ";\n"
    << "constexpr int kLanguageCount = " << set.languages.size() << ";\n"
    << "constexpr int kEnglishLanguage = " << set.english << ";\n"
    << "constexpr int kMaxPluralForms = " << maxForms << ";\n"
    << "constexpr int kPluralTextCount = " << std::max<size_t>(pluralOnes.size(), 1) << ";\n\n"
    << "}  // namespace tarvik\n";
  WriteIfChanged(out / "model/TextIds.h", h.str());

  std::ostringstream c;
  c << "// Made by tools/catalogue from the catalogues in po/: do not edit.\n"
       "#include \"model/CatalogueData.h\"\n\nnamespace tarvik::catalogue {\n\n"
       "const char* const kTexts[kLanguageCount][kTextCount] = {\n";
  for (size_t l = 0; l < set.languages.size(); ++l) {
    c << "  {  // " << set.languages[l].code << "\n";
    for (const Entry& e : entries) c << "    " << Literal(Resolve(set, int(l), e, 0)) << ",\n";
    c << "  },\n";
  }
  c << "};\n\nconst int16_t kPluralSlot[kTextCount] = {";
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto it = std::find(pluralOnes.begin(), pluralOnes.end(), i);
    c << (i % 16 ? " " : "\n  ") << (it == pluralOnes.end() ? -1 : int(it - pluralOnes.begin()))
      << ",";
  }
  c << "\n};\n\nconst char* const kPluralTexts[kLanguageCount][kPluralTextCount][kMaxPluralForms] = {\n";
  for (size_t l = 0; l < set.languages.size(); ++l) {
    c << "  {\n";
    if (pluralOnes.empty()) c << "    {nullptr},\n";
    for (size_t p : pluralOnes) {
      c << "    {";
      for (int f = 0; f < maxForms; ++f)
        c << Literal(Resolve(set, int(l), entries[p], size_t(std::min(f, set.plurals[l] - 1))))
          << ", ";
      c << "},\n";
    }
    c << "  },\n";
  }
  c << "};\n\nint PluralForm(int language, unsigned long n) {\n  switch (language) {\n";
  for (size_t l = 0; l < set.languages.size(); ++l)
    c << "    case " << l << ": {  // " << set.languages[l].code << "\n      const int form = int("
      << set.expressions[l] << ");\n      return form >= 0 && form < " << set.plurals[l]
      << " ? form : 0;\n    }\n";
  c << "    default:\n      return 0;\n  }\n}\n\nconst LanguageRow kLanguages[kLanguageCount] = {\n";
  for (const Language& l : set.languages)
    c << "  {" << Literal(l.code) << ", " << Literal(l.name) << ", " << Literal(l.help) << ", "
      << Literal(l.alsoFor) << "},\n";
  c << "};\n\n}  // namespace tarvik::catalogue\n";
  WriteIfChanged(out / "model/CatalogueData.cpp", c.str());
  return faults ? 1 : 0;
}

// Every Cyrillic letter written in a source, as UTF-8 or as a \u escape.
void CheckSources(const fs::path& src) {
  for (const auto& f : fs::recursive_directory_iterator(src)) {
    if (!f.is_regular_file()) continue;
    const std::string ext = f.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(f.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      bool cyrillic = line.find("\\u04") != std::string::npos;
      for (size_t i = 0; i + 1 < line.size() && !cyrillic; ++i) {
        const unsigned char a = line[i], b = line[i + 1];
        cyrillic = (a == 0xD0 || a == 0xD1 || a == 0xD2 || a == 0xD3) && (b & 0xC0) == 0x80;
      }
      if (cyrillic)
        Fault(f.path().string() + ":" + std::to_string(number),
              "a text outside the catalogues (po/): " + Trim(line));
    }
  }
}

int Check(const Set& set, const fs::path& src, const fs::path& help) {
  for (const Language& l : set.languages)
    if (!help.empty() && !fs::is_regular_file(help / l.help))
      Fault((help / l.help).string(), "the help page of " + l.code + " is missing");
  for (size_t l = 0; l < set.catalogues.size(); ++l) {
    const Catalogue& cat = set.catalogues[l];
    for (const Entry& t : set.pot.entries) {
      const std::string where = cat.path + ": " + t.context;
      const auto it = cat.byContext.find(t.context);
      if (it == cat.byContext.end()) {
        Fault(where, "missing");
        continue;
      }
      const Entry& e = cat.entries[it->second];
      if (e.fuzzy) Fault(where, "marked fuzzy: check the translation and drop the mark");
      if (e.id != t.id || e.idPlural != t.idPlural)
        Fault(where, "its msgid differs from the template's: the English changed, check it");
      const size_t want = t.idPlural.empty() ? 1 : size_t(set.plurals[l]);
      if (e.forms.size() != want)
        Fault(where, "has " + std::to_string(e.forms.size()) + " forms, the language has " +
                         std::to_string(want));
      for (size_t f = 0; f < e.forms.size(); ++f) {
        const std::string& english = f == 0 || t.idPlural.empty() ? t.id : t.idPlural;
        if (e.forms[f].empty() && !english.empty()) Fault(where, "not translated");
        if (!Fits(t, f, e.forms[f]))
          Fault(where, "puts in \"" + Placeholders(e.forms[f]) + "\" where the English puts in \"" +
                           Placeholders(english) + "\"");
      }
    }
    for (const Entry& e : cat.entries)
      if (!set.pot.byContext.count(e.context))
        Fault(cat.path + ": " + e.context, "is not in the template (left over?)");
  }
  if (!src.empty()) CheckSources(src);
  if (faults) std::cerr << faults << " fault(s) in the catalogues\n";
  return faults ? 1 : 0;
}

std::string XmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// "Name={{Desktop.Name}}" → "Name=Tarvik", "Name[ru]=Тарвик" …;
// "<name>{{Desktop.Name}}</name>" → "<name>Tarvik</name>", "<name xml:lang="ru">…</name>" ….
int Merge(const Set& set, const fs::path& inPath, const fs::path& outPath) {
  std::ifstream in(inPath);
  if (!in) Fault(inPath.string(), "cannot be read");
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    const size_t a = line.find("{{"), b = line.find("}}");
    if (a == std::string::npos || b == std::string::npos || b < a) {
      out << line << "\n";
      continue;
    }
    const std::string id = line.substr(a + 2, b - a - 2);
    const auto it = set.pot.byContext.find(id);
    if (it == set.pot.byContext.end()) {
      Fault(inPath.string(), "no text " + id + " in the template");
      continue;
    }
    const Entry& templ = set.pot.entries[it->second];
    const bool xml = Trim(line)[0] == '<';
    for (int l = -1; l < int(set.languages.size()); ++l) {
      if (l == set.english) continue;
      const std::string text = Resolve(set, l < 0 ? set.english : l, templ, 0);
      std::string head = line.substr(0, a);
      if (l >= 0) {
        const std::string& code = set.languages[size_t(l)].code;
        if (xml) {
          const size_t close = head.rfind('>');
          head.insert(close, " xml:lang=\"" + code + "\"");
        } else {
          head.insert(head.find('='), "[" + code + "]");
        }
      }
      out << head << (xml ? XmlEscaped(text) : text) << line.substr(b + 2) << "\n";
    }
  }
  WriteIfChanged(outPath, out.str());
  return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: catalogue PODIR compile OUTDIR | check [SRCDIR [HELPDIR]] | merge IN OUT\n";
    return 2;
  }
  const Set set = Load(argv[1]);
  const std::string mode = argv[2];
  if (mode == "compile" && argc == 4) return faults ? 1 : Compile(set, argv[3]);
  if (mode == "check") return Check(set, argc > 3 ? argv[3] : "", argc > 4 ? argv[4] : "");
  if (mode == "merge" && argc == 5) return faults ? 1 : Merge(set, argv[3], argv[4]);
  std::cerr << "unknown mode " << mode << "\n";
  return 2;
}
