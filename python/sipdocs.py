# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""Writes a widget's .sip file with the documentation of its C++ header as docstrings.

usage: sipdocs.py HEADER SIP OUTPUT

The .sip file declares one member a line. Each member gets the comment that stands before the
same member (same name, same parameter types) in the header as its docstring; the class gets
the class comment, followed by its properties and enumerations with theirs. A member of the .sip
file without a comment in the header is an error, so that nothing is bound undocumented.
"""

import re
import sys
import textwrap

WIDTH = 76


def clean(comment):
    """The text of a /** ... */ or ///< comment, Doxygen's markup taken out, as paragraphs."""
    lines = []
    for line in comment.splitlines():
        line = re.sub(r"^\s*(/\*\*|\*/|\*|///<)", "", line)
        line = re.sub(r"\*/\s*$", "", line).strip()
        if line.startswith(("\\class", "\\property")):
            continue
        lines.append(line)
    text = "\n".join(lines)
    text = re.sub(r"\\brief\s+", "", text)
    text = re.sub(r"\\sa\s+", "See also ", text)
    text = re.sub(r"\\note\s+", "Note: ", text)
    text = re.sub(r"\\[abcep]\s+", "", text)
    paragraphs = [" ".join(p.split()) for p in re.split(r"\n\s*\n", text)]
    return [p for p in paragraphs if p]


def split_parameters(text):
    """The parameters of a declaration, split at the commas outside brackets."""
    parameters, depth, current = [], 0, ""
    for char in text:
        depth += char in "(<{"
        depth -= char in ")>}"
        if char == "," and depth == 0:
            parameters.append(current)
            current = ""
        else:
            current += char
    if current.strip():
        parameters.append(current)
    return parameters


def member_key(declaration, class_name):
    """A member's name with its parameter types: the same for the header and the .sip file."""
    declaration = re.sub(r"/[A-Za-z][^/]*/", "", declaration)
    match = re.search(r"(~?\w+)\s*\((.*)\)", declaration)
    if not match:
        return None
    types = []
    for parameter in split_parameters(match.group(2)):
        parameter = parameter.split("=")[0].strip()
        parameter = re.sub(r"(?<=[\s*&])\w+$", "", parameter)
        parameter = re.sub(r"\s+", "", parameter).replace(class_name + "::", "")
        types.append(parameter)
    return "%s(%s)" % (match.group(1), ",".join(types))


class Header:
    """The documentation a widget's header gives its class, properties, enumerations, members."""

    def __init__(self, text, class_name):
        self.class_name = class_name
        match = re.search(r"/\*\*((?:(?!\*/).)*)\*/\s*class\s+\w+\s+%s\b" % class_name,
                          text, re.S)
        if not match:
            sys.exit("sipdocs: no documented class %s in the header" % class_name)
        self.class_doc = clean(match.group(1))
        self.properties = []  # (name, type, paragraphs)
        self.enums = []  # (name, paragraphs, [(key, paragraphs)])
        self.members = {}  # key: paragraphs
        body = text[match.end():]
        for comment in re.finditer(r"/\*\*((?:(?!\*/).)*)\*/", body, re.S):
            self._read(comment.group(1), body[comment.end():])

    def _read(self, comment, after):
        doc = clean(comment)
        if "\\property" in comment:
            match = re.match(r"\s*Q_PROPERTY\(\s*([\w:<>]+)\s+(\w+)", after)
            if not match:
                sys.exit("sipdocs: no Q_PROPERTY after the comment\n" + comment)
            self.properties.append((match.group(2), match.group(1), doc))
        elif re.match(r"\s*enum\b", after):
            match = re.match(r"\s*enum\s+(?:class\s+)?(\w+)[^{]*\{(.*?)\};", after, re.S)
            if not match:
                sys.exit("sipdocs: no enumeration after the comment\n" + comment)
            keys = []
            for line in match.group(2).splitlines():
                key = re.match(r"\s*(\w+)[^,]*,?\s*(?:///<(.*))?$", line)
                more = re.match(r"\s*///<(.*)$", line)
                if more and keys:
                    keys[-1][1].append(more.group(1))
                elif key:
                    keys.append((key.group(1), [key.group(2) or ""]))
            keys = [(key, clean("\n".join(lines))) for key, lines in keys]
            self.enums.append((match.group(1), doc, keys))
        else:
            declaration = after[:after.find(";")]
            key = member_key(declaration, self.class_name)
            if key:
                self.members[key] = doc

    def class_docstring(self):
        text = wrap(self.class_doc)
        text += ["", "Qt properties (property(), setProperty(), or a keyword argument of the",
                 "constructor):", ""]
        for name, type_name, doc in self.properties:
            text += wrap([" ".join(doc)], "%s (%s): " % (name, type_name), "    ")
        if self.enums:
            name, _, keys = self.enums[0]
            text += ["", "Enumerations; their members are attributes of the class too:",
                     "%s.%s is %s.%s.%s." % (self.class_name, keys[0][0], self.class_name, name,
                                             keys[0][0]), ""]
        for name, doc, keys in self.enums:
            text += wrap(doc, "%s: " % name, "    ")
            for key, key_doc in keys:
                text += wrap(key_doc or [""], "    %s: " % key, "        ")
        return text


def wrap(paragraphs, first="", rest=""):
    """Paragraphs wrapped to WIDTH; the first line of the first starts with first."""
    lines = []
    for index, paragraph in enumerate(paragraphs):
        if index:
            lines.append("")
        lines += textwrap.wrap(paragraph, WIDTH, initial_indent=first if index == 0 else rest,
                               subsequent_indent=rest) or [first.rstrip()]
    return lines


def docstring(lines):
    return ["%Docstring"] + lines + ["%End"]


def document(sip_lines, header):
    """The .sip file's lines with the docstrings put in."""
    out, in_class, missing = [], False, []
    for line in sip_lines:
        out.append(line)
        stripped = line.strip()
        if re.match(r"class\s+%s\b" % header.class_name, stripped):
            in_class = True
        elif in_class and stripped == "{" and out[-2].strip().startswith("class"):
            out += docstring(header.class_docstring())
        elif in_class and line.rstrip() == "};":
            in_class = False
        elif in_class and stripped.endswith(";") and "(" in stripped:
            key = member_key(stripped, header.class_name)
            if key.startswith("~"):
                continue
            if key not in header.members:
                missing.append(stripped)
                continue
            out += docstring(wrap(header.members[key]))
    if missing:
        sys.exit("sipdocs: no comment in the header for\n  " + "\n  ".join(missing))
    return out


def main(header_path, sip_path, output_path):
    with open(sip_path, encoding="utf-8") as sip_file:
        sip_lines = sip_file.read().splitlines()
    class_name = next(re.match(r"class\s+(\w+)", line.strip()).group(1) for line in sip_lines
                      if re.match(r"class\s+\w+", line.strip()))
    with open(header_path, encoding="utf-8") as header_file:
        header = Header(header_file.read(), class_name)
    with open(output_path, "w", encoding="utf-8") as output:
        output.write("\n".join(document(sip_lines, header)) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
