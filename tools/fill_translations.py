#!/usr/bin/env python3
"""Fills Qt Linguist .ts files from the phrase books.

Every message whose source text is in the language's phrase book
(translations/phrases/pikora_<lang>.qph) gets the phrase book's translation,
whatever context lupdate put it in, so texts that move between classes keep
their translations. A menu text with an accelerator ("&Scramble\\tF2") is
looked up without the part after the tab, which is kept as it is.

A phrase whose definition holds the review marker passes it on as the
message's translator comment; the translation itself is finished, so lrelease
ships it.

Usage: fill_translations.py [--strict] PHRASE_DIR TS_FILE...
Prints the source texts no phrase book knows; with --strict, exits 1 when
there are any.
"""
import sys
import xml.etree.ElementTree as ET

REVIEW_MARK = "needs review by a native speaker"


def read_phrases(path):
    phrases = {}
    root = ET.parse(path).getroot()
    for phrase in root.iter("phrase"):
        source = phrase.findtext("source") or ""
        target = phrase.findtext("target") or ""
        definition = phrase.findtext("definition") or ""
        if source and target:
            phrases[source] = (target, REVIEW_MARK in definition)
    return phrases


def lookup(phrases, source):
    if source in phrases:
        return phrases[source]
    text, tab, accelerator = source.partition("\t")
    if tab and text in phrases:
        target, review = phrases[text]
        return target + "\t" + accelerator, review
    return None


def fill(ts_path, phrase_dir):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    language = root.get("language", "")
    phrases = read_phrases(f"{phrase_dir}/pikora_{language}.qph")
    missing = []
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if message.get("numerus") == "yes":
            missing.append(source)  # the phrase books hold no plural forms
            continue
        found = lookup(phrases, source)
        if found is None:
            if not (translation.text or "") or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                missing.append(source)
            continue
        target, review = found
        translation.text = target
        translation.attrib.pop("type", None)
        comment = message.find("translatorcomment")
        if review:
            if comment is None:
                comment = ET.Element("translatorcomment")
                # Linguist's order: source, comments, translation.
                message.insert(list(message).index(translation), comment)
            comment.text = REVIEW_MARK
        elif comment is not None and comment.text == REVIEW_MARK:
            message.remove(comment)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    return language, missing


def main(argv):
    strict = "--strict" in argv
    args = [a for a in argv if a != "--strict"]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    phrase_dir, ts_files = args[0], args[1:]
    unknown = 0
    for ts in ts_files:
        language, missing = fill(ts, phrase_dir)
        for source in missing:
            print(f"{language}: no translation for {source!r}", file=sys.stderr)
        unknown += len(missing)
    return 1 if strict and unknown else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
