#!/usr/bin/env python3
"""Makes the pseudo-language catalogue of the tests from the catalogue of the program's texts:
every text translated as itself in brackets, "[C&lear]", placeholders and access keys kept, so
that a text on screen without brackets is one the catalogue never translated.

Usage: pseudo_catalogue.py CATALOGUE.ts PSEUDO.ts"""
import sys
import xml.etree.ElementTree as ET

source, target = sys.argv[1], sys.argv[2]
tree = ET.parse(source)
root = tree.getroot()
root.set("language", "en_ZZ")
for message in root.iter("message"):
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    translation.text = "[" + message.findtext("source") + "]"
tree.write(target, encoding="utf-8", xml_declaration=True)
