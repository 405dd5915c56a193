-- The workstation's tutorial database: help pages per subject.
create table TUTORIAL (
    ASSUNTO varchar(60) not null,
    PAGINA integer not null,
    TEXTO varchar(1000),
    constraint TUTORIAL_PK primary key (ASSUNTO, PAGINA)
);
