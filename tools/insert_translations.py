#!/usr/bin/env python3
"""Insert translation tables into the dictionary sources.

Usage: insert_translations.py DICTIONARY_FOLDER TABLE.tsv...

Each table is named after its language label (Spa.tsv, Fra.tsv ...) and holds
one line per text: DICTIONARY<TAB>Key<TAB>text, the text written exactly as it
stands between the double quotes of a dictionary line. Each text becomes one
line of its entry, placed after the entry's texts of the languages that come
before it in the label order and indented like them.

Nothing is written unless every line of every table fits: an unknown
dictionary, an unknown key, a key that already has a text in that language, a
text that would not read back as one quoted string, or a line given twice
stops the run.

Run by hand when translations arrive; the build and the tests never run it.
"""

import os
import sys

LABELS = ["Eng", "Rus", "Spa", "Fra", "Ger", "Ita",
          "Lat", "Lit", "Est", "Pol", "Swe", "Rom"]
LABEL_ORDER = {label.upper(): index for index, label in enumerate(LABELS)}


class SourceError(Exception):
    pass


def _tokens(text):
    """Yield (kind, value, line index) over a dictionary source.

    Kinds: 'ident' (upper-cased), 'string' (raw content between the quotes),
    '{' and '}'. Comments and blanks are skipped.
    """
    position = 0
    line = 0
    length = len(text)
    while position < length:
        char = text[position]
        if char == "\n":
            line += 1
            position += 1
        elif char in " \t\r\ufeff":
            position += 1
        elif text.startswith("//", position):
            end = text.find("\n", position)
            position = length if end < 0 else end
        elif text.startswith("/*", position):
            end = text.find("*/", position + 2)
            end = length if end < 0 else end + 2
            line += text.count("\n", position, end)
            position = end
        elif char in "{}":
            yield char, char, line
            position += 1
        elif char.isascii() and (char.isalpha() or char == "_"):
            start = position
            while position < length and text[position].isascii() and (
                    text[position].isalpha() or text[position] == "_"):
                position += 1
            yield "ident", text[start:position].upper(), line
        elif char == '"':
            start = position + 1
            position = start
            while position < length and text[position] != '"':
                if text[position] == "\n":
                    raise SourceError(f"line {line + 1}: line break in a quoted text")
                position += 2 if text[position] == "\\" else 1
            if position >= length:
                raise SourceError(f"line {line + 1}: quoted text not closed")
            yield "string", text[start:position], line
            position += 1
        else:
            raise SourceError(f"line {line + 1}: unexpected character {char!r}")


def read_entries(text):
    """Map each key to its language texts: label -> (first line, last line)."""
    entries = {}
    tokens = list(_tokens(text))
    index = 0

    def take(kind):
        nonlocal index
        if index >= len(tokens) or tokens[index][0] != kind:
            found = tokens[index] if index < len(tokens) else "the end"
            raise SourceError(f"{kind} expected, found {found}")
        index += 1
        return tokens[index - 1]

    while index < len(tokens):
        if take("ident")[1] != "STR":
            raise SourceError(f"line {tokens[index - 1][2] + 1}: STR expected")
        key = take("string")[1]
        while index < len(tokens) and tokens[index][:2] == ("ident", "ARG"):
            index += 1
            take("string")
        take("{")
        texts = {}
        while tokens[index][0] == "ident":
            _, label, first = take("ident")
            if label not in LABEL_ORDER:
                raise SourceError(f"line {first + 1}: unknown language {label}")
            last = take("string")[2]
            while index < len(tokens) and tokens[index][0] == "string":
                last = take("string")[2]
            texts[label] = (first, last)
        closing = take("}")[2]
        if key in entries:
            raise SourceError(f"key {key} defined twice")
        if any(last >= closing for _, last in texts.values()):
            raise SourceError(f"line {closing + 1}: text on the closing line")
        entries[key] = texts
    return entries


def _read_table(path):
    label = os.path.splitext(os.path.basename(path))[0]
    if label.upper() not in LABEL_ORDER or label.upper() in ("ENG", "RUS"):
        raise SourceError(f"{path}: {label} is no language to insert")
    label = LABELS[LABEL_ORDER[label.upper()]]
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.rstrip("\n")
            if not line:
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                raise SourceError(f"{path}:{number}: three tab-separated fields expected")
            dictionary, key, translation = parts
            if not translation:
                raise SourceError(f"{path}:{number}: empty text")
            try:
                checked = list(_tokens(f'"{translation}"'))
            except SourceError:
                checked = []
            if len(checked) != 1 or checked[0][0] != "string":
                raise SourceError(f"{path}:{number}: the text is not one quoted string")
            rows.append((dictionary, key, translation, number))
    return label, rows


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    folder, table_paths = arguments[0], arguments[1:]
    sources = {}
    insertions = {}  # dictionary -> list of (key, label, text)
    try:
        for path in table_paths:
            label, rows = _read_table(path)
            for dictionary, key, translation, number in rows:
                where = f"{path}:{number}"
                if dictionary not in sources:
                    source_path = os.path.join(folder, dictionary + ".utr")
                    if not os.path.isfile(source_path):
                        raise SourceError(f"{where}: unknown dictionary {dictionary}")
                    with open(source_path, encoding="utf-8", newline="") as source:
                        text = source.read()
                    try:
                        sources[dictionary] = (source_path, text, read_entries(text))
                    except SourceError as error:
                        raise SourceError(f"{source_path}: {error}") from None
                entries = sources[dictionary][2]
                if key not in entries:
                    raise SourceError(f"{where}: unknown key {dictionary} {key}")
                if label.upper() in entries[key]:
                    raise SourceError(f"{where}: {dictionary} {key} already has {label}")
                planned = insertions.setdefault(dictionary, [])
                if any(k == key and l == label for k, l, _ in planned):
                    raise SourceError(f"{where}: {dictionary} {key} given twice")
                planned.append((key, label, translation))
    except (SourceError, OSError) as error:
        print(f"insert_translations: {error}", file=sys.stderr)
        return 1

    results = []
    for dictionary, planned in sorted(insertions.items()):
        source_path, text, entries = sources[dictionary]
        lines = text.split("\n")
        additions = {}  # line index -> lines to insert after it
        for key, label, translation in planned:
            texts = entries[key]
            order = LABEL_ORDER[label.upper()]
            earlier = [span for other, span in texts.items() if LABEL_ORDER[other] < order]
            later = [span for other, span in texts.items() if LABEL_ORDER[other] > order]
            if not earlier:
                print(f"insert_translations: {dictionary} {key} has no English text",
                      file=sys.stderr)
                return 1
            anchor_first, anchor_last = max(earlier, key=lambda span: span[1])
            if later:
                anchor_last = min(span[0] for span in later) - 1
            indent = lines[anchor_first][:len(lines[anchor_first]) - len(lines[anchor_first].lstrip())]
            additions.setdefault(anchor_last, []).append(
                (order, f'{indent}{label}\t"{translation}"'))
        result = []
        for index, line in enumerate(lines):
            result.append(line)
            for _, added in sorted(additions.get(index, [])):
                result.append(added)
        results.append((dictionary, source_path, "\n".join(result), len(planned)))
    for dictionary, source_path, text, count in results:
        with open(source_path, "w", encoding="utf-8", newline="") as source:
            source.write(text)
        print(f"{dictionary}: {count} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
