/*
 * Turns a text file of sound recipes into Recipe values. RecipeReader goes through it line by
 * line: an include reads another file into the same state, a define stores words for later use, a
 * sound starts a recipe, and other lines change the latest recipe. Definitions are expanded while
 * a line is read, so they must stand above their first use. Choices in braces stay in the words
 * until ChooseForTake settles them for one take.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

namespace ragtag {
namespace {

constexpr int deepestDefinition = 16;

// Empty pieces between separators stay, but one after the last separator does not: "a,,b" gives
// three pieces, "a," gives one and an empty text none.
Words Split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// A line's words up to its comment; double quotes hold a word with spaces together.
Words WordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    // A # opens a comment only at the start of a word, so "c#4" is kept whole.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
    return words;
}

float Number(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character it cannot use. Only when the whole word was read
    // does end point at the string's closing zero, so "3dB" is refused.
    if (error != std::errc() || *end) throw std::runtime_error("\"" + word + "\" is not a number");
    return number;
}

std::vector<float> NonNegativeNumbers(const Words& words) {
    std::vector<float> numbers;
    for (const std::string& word : words) {
        numbers.push_back(Number(word));
        if (numbers.back() < 0) throw std::runtime_error(word + " must not be negative");
    }
    return numbers;
}

Words From(const Words& words, size_t first) { return {words.begin() + first, words.end()}; }

/// `name` or `name(a,b)`.
struct Call {
    // "bell(440,2)" becomes the name bell with the arguments 440 and 2. A word without both
    // parentheses stays whole as the name.
    explicit Call(const std::string& word) : name(word) {
        const size_t open = word.find('(');
        if (open == std::string::npos || !word.ends_with(')')) return;
        name = word.substr(0, open);
        arguments = Split(word.substr(open + 1, word.size() - open - 2), ',');
    }
    std::string name;
    Words arguments;
};

class RecipeReader {
public:
    void Read(const std::filesystem::path& file) {
        int number = 0;
        for (const std::string& line : Split(ReadFile(file), '\n')) {
            const std::string place = file.string() + ":" + std::to_string(++number);
            const Words words = WordsOf(line);
            try {
                if (words.size() == 2 && words[0] == "include")
                    Read(file.parent_path() / words[1]);
                else if (!words.empty())
                    ReadLine(words, place);
            } catch (const std::runtime_error& error) {
                // Each level of include adds its own place, so an error in an included file names
                // the including line first.
                throw std::runtime_error(place + ": " + error.what());
            }
        }
    }

    std::vector<Recipe> recipes;

private:
    struct Definition {
        Words parameters;
        Words body;
    };

    void ReadLine(const Words& words, const std::string& place) {
        if (words[0] == "define" && words.size() > 2) {
            const Call call(words[1]);
            definitions[call.name] = {call.arguments, From(words, 2)};
        } else if (words[0] == "sound" && words.size() == 2) {
            // Names must be unique because clip files and the sounds kept for reuse are told apart
            // by them.
            if (std::ranges::count(recipes, words[1], &Recipe::name))
                throw std::runtime_error("there already is a sound " + words[1]);
            recipes.emplace_back().name = words[1];
            recipes.back().place = place;
        } else if (recipes.empty()) {
            throw std::runtime_error("expected include, define or sound");
        } else {
            ReadSetting(recipes.back(), words, place);
        }
    }

    void ReadSetting(Recipe& recipe, const Words& words, const std::string& place) const {
        const std::string& key = words[0];
        const size_t values = words.size() - 1;
        if (key == "level" && values == 1)
            recipe.level = Number(words[1]);
        else if (key == "voices" && values == 1)
            recipe.voices = std::max(1, static_cast<int>(Number(words[1])));
        else if (key == "urgent" && values == 0)
            recipe.urgent = true;
        else if (key == "loop" && values == 1)
            recipe.loopOverlap = NonNegativeNumbers({words[1]})[0];
        else if (key == "takes" && values > 0)
            recipe.takeSpeeds = NonNegativeNumbers(From(words, 1));
        else if (key == "mix" && values > 0)
            recipe.mixEffects = Expand(From(words, 1));
        else if (key == "layer" && values > 2)
            recipe.layers.push_back(
                {place, NonNegativeNumbers(Split(words[1], ',')), Number(words[2]), Expand(From(words, 3))});
        else
            throw std::runtime_error("\"" + key + "\" is no setting, or has the wrong number of values");
    }

    Words Expand(const Words& words, int depth = 0) const {
        // A definition that leads back to itself would recurse without end; 16 nested definitions
        // pass and the 17th throws.
        if (depth > deepestDefinition) throw std::runtime_error("a definition uses itself");
        Words expanded;
        for (const std::string& word : words) {
            const Call call(word);
            const auto found = definitions.find(call.name);
            // Arguments are filled in before the result is expanded again, so an argument may
            // itself name a definition. A word that names none is kept as written.
            const Words piece =
                found == definitions.end() ? Words{word} : Expand(Fill(found->second, call), depth + 1);
            expanded.insert(expanded.end(), piece.begin(), piece.end());
        }
        return expanded;
    }

    static Words Fill(const Definition& definition, const Call& call) {
        if (call.arguments.size() != definition.parameters.size())
            throw std::runtime_error(call.name + " takes " + std::to_string(definition.parameters.size()) +
                                     " values");
        Words body = definition.body;
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            // With parameter f and argument 440, "$f" becomes 440 anywhere in a word. The search
            // goes on behind the inserted text, so an argument that contains the mark cannot cause
            // an endless loop.
            const std::string mark = "$" + definition.parameters[i];
            for (std::string& word : body)
                for (size_t at = 0; (at = word.find(mark, at)) != std::string::npos;
                     at += call.arguments[i].size())
                    word.replace(at, mark.size(), call.arguments[i]);
        }
        return body;
    }

    std::map<std::string, Definition> definitions;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    RecipeReader reader;
    reader.Read(file);
    return reader.recipes;
}

Words ChooseForTake(Words words, size_t take) {
    for (std::string& word : words) {
        for (size_t open; (open = word.find('{')) != std::string::npos;) {
            const size_t close = word.find('}', open);
            // Empty braces are refused, so Split returns at least one piece and the remainder
            // below never divides by zero.
            if (close == std::string::npos || close == open + 1)
                throw std::runtime_error("bad choice in " + word);
            const Words choices = Split(word.substr(open + 1, close - open - 1), '|');
            // Takes beyond the number of choices start over: {a|b} gives a, b, a for takes 0, 1
            // and 2.
            word.replace(open, close - open + 1, choices[take % choices.size()]);
        }
    }
    return words;
}

}  // namespace ragtag
