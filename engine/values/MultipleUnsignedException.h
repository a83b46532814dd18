// The failures of the checked multi-digit arithmetic. They carry no text.
#pragma once

class MultipleUnsignedException {};

// An operand of an addition or subtraction is not fully assigned.
class MultipleUnsignedNotInitialized : public MultipleUnsignedException {};

// A carry or a borrow left the top digit.
class MultipleUnsignedOverflow : public MultipleUnsignedException {};

// More digits were assigned than the number holds.
class MultipleUnsignedOperatorComma : public MultipleUnsignedException {};
