#pragma once

// Where an open list's rows come from when the rows in memory are not enough: whoever needs the whole list,
// or the server's rows as they are now, asks here at that point and nowhere else.
class RowSupply {
public:
    virtual ~RowSupply() = default;
    // Reads the whole list before returning.
    virtual void openNow() = 0;
    // Hands over every row still on its way; blocks until they are there.
    virtual void completeNow() = 0;
    // Brings in what changed on the server since the rows were read, before returning.
    virtual void refreshNow() = 0;
};
