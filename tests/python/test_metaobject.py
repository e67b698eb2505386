# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""What each widget's C++ meta-object declares (every property, signal, public slot and
enumeration it adds to QFrame) against what its Python class binds, so that a member added to a
widget fails here until its .sip file declares it, with a docstring."""

import enum
import unittest

from PyQt6.QtCore import QMetaMethod, pyqtSignal

import zeltesting  # noqa: F401 (the application)
from zel.zelgradientwidget import ZelGradientWidget
from zel.zelverticallabel import ZelVerticalLabel

CLASSES = [ZelGradientWidget, ZelVerticalLabel]


def own_methods(cls, method_type):
    """The signatures and names of the public methods of a type that the class adds to QFrame."""
    meta = cls.staticMetaObject
    methods = [meta.method(i) for i in range(meta.methodOffset(), meta.methodCount())]
    return [(bytes(m.methodSignature()).decode(), bytes(m.name()).decode()) for m in methods
            if m.methodType() == method_type and m.access() == QMetaMethod.Access.Public]


def bound(cls, name):
    """The class's own attribute of that name, not one it inherits; None where there is none."""
    attribute = getattr(cls, name, None)  # the wrapper makes its attributes on first use
    return attribute if name in vars(cls) else None


def documented(attribute):
    """Whether a docstring says more than the signature sip writes."""
    lines = (attribute.__doc__ or "").strip().splitlines()
    return len(lines) > 1


class MetaObjectTest(unittest.TestCase):

    def test_every_property_has_its_getter(self):
        for cls in CLASSES:
            meta = cls.staticMetaObject
            for i in range(meta.propertyOffset(), meta.propertyCount()):
                name = meta.property(i).name()
                with self.subTest(cls=cls.__name__, property=name):
                    getters = [n for n in (name, "is" + name[0].upper() + name[1:],
                                           "has" + name[0].upper() + name[1:]) if bound(cls, n)]
                    self.assertTrue(getters, "no getter of %s is bound" % name)
                    self.assertTrue(documented(bound(cls, getters[0])))
                    widget = cls()
                    self.assertEqual(getattr(widget, getters[0])(), widget.property(name))
                    self.assertIn(name, cls.__doc__)

    def test_every_property_notifies_through_a_bound_signal(self):
        for cls in CLASSES:
            meta = cls.staticMetaObject
            for i in range(meta.propertyOffset(), meta.propertyCount()):
                prop = meta.property(i)
                with self.subTest(cls=cls.__name__, property=prop.name()):
                    self.assertTrue(prop.hasNotifySignal())
                    notify = bytes(prop.notifySignal().name()).decode()
                    self.assertIsInstance(bound(cls, notify), pyqtSignal)

    def test_every_signal_is_bound_with_its_signature(self):
        for cls in CLASSES:
            for signature, name in own_methods(cls, QMetaMethod.MethodType.Signal):
                with self.subTest(cls=cls.__name__, signal=signature):
                    signal = bound(cls, name)
                    self.assertIsInstance(signal, pyqtSignal, "%s is not bound" % signature)
                    self.assertIn(signature, signal.signatures)
                    self.assertTrue(documented(getattr(cls(), name)))

    def test_every_public_slot_is_bound(self):
        for cls in CLASSES:
            for signature, name in own_methods(cls, QMetaMethod.MethodType.Slot):
                with self.subTest(cls=cls.__name__, slot=signature):
                    slot = bound(cls, name)
                    self.assertTrue(callable(slot), "%s is not bound" % signature)
                    self.assertTrue(documented(slot))

    def test_every_enumeration_is_bound_with_its_keys_scoped_and_unscoped(self):
        for cls in CLASSES:
            meta = cls.staticMetaObject
            for i in range(meta.enumeratorOffset(), meta.enumeratorCount()):
                cpp = meta.enumerator(i)
                with self.subTest(cls=cls.__name__, enumeration=cpp.name()):
                    python = bound(cls, cpp.name())
                    self.assertTrue(isinstance(python, type) and issubclass(python, enum.Enum),
                                    "%s is not bound" % cpp.name())
                    keys = [(cpp.key(k), cpp.value(k)) for k in range(cpp.keyCount())]
                    self.assertEqual([(m.name, m.value) for m in python], keys)
                    for key, _ in keys:
                        # As pyuic6 and uic.loadUi write a custom widget's values.
                        self.assertIs(getattr(cls, key), python[key])

    def test_enumeration_names_of_the_base_stay_the_bases(self):
        # ZelVerticalLabel.Raised is the label's effect, as in C++, where it hides
        # QFrame::Raised; the frame's own enumerations keep their members.
        self.assertIs(ZelVerticalLabel.Raised, ZelVerticalLabel.Effect.Raised)
        self.assertIs(ZelVerticalLabel.Shadow.Raised, ZelVerticalLabel.Shadow.Raised)
        self.assertIsNot(ZelVerticalLabel.Shadow.Raised, ZelVerticalLabel.Raised)


if __name__ == "__main__":
    unittest.main()
