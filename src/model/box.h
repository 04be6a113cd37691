#pragma once

// Common base of the three enclosure kinds. Boxes are values and are never deleted
// through a Box reference, hence the protected, non-virtual destructor.
class Box
{
protected:
    Box() = default;
    Box(const Box &) = default;
    Box(Box &&) = default;
    Box &operator=(const Box &) = default;
    Box &operator=(Box &&) = default;
    ~Box() = default;
};
