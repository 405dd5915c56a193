-- Tables of the suite's main database that the module reads and writes.
-- The suite owns these tables; this script builds them for tests, the demo and test servers.
-- Text is WIN1252; the database is created with that default character set.

create table COMPONEN (
    CODIGO varchar(20) not null primary key,
    COMPONENTE varchar(70),
    GRUPO varchar(5),
    FAMILIA varchar(30),
    UNID varchar(4),
    CONTROLADA varchar(3),
    CUSTOUNITUS numeric(15,8),
    CUSTOUNITR numeric(15,8),
    MULTIPLICADOR numeric(18,8),
    DIVISORUNID numeric(18,8),
    PRECOUS numeric(18,8),
    PRECOR numeric(18,8),
    QDEESTOQUE double precision,
    ESTOQUECRITICO double precision,
    ESTOQUEMAXIMO double precision,
    TRIBUTACAO varchar(3),
    ICMS numeric(18,8),
    FABRICANTE varchar(40),
    FORNECEDOR varchar(40),
    LOTE varchar(30),
    FATORCORRECAO numeric(18,8),
    DENSIDADE numeric(18,8),
    USAEXCIPIENTE varchar(1),
    DOSAGEMMIN numeric(18,8),
    DOSAGEMMAX numeric(18,8),
    DOSEMINPERC numeric(18,8),
    DOSEMAXPERC numeric(18,8),
    FICHATECNICA blob sub_type text,
    EXCIPIENTE varchar(40),
    VALIDADE timestamp,
    DCB varchar(15),
    LISTA varchar(2),
    USOCONTINUO varchar(1),
    VALIDADEPRODMANIP numeric(18,8),
    FATORDILUICAO numeric(18,8),
    CORCAPSULA varchar(25),
    COMISSAO numeric(18,8),
    MEQ numeric(18,8),
    GRUPOF varchar(1),
    TEMPOMANIP integer,
    BC numeric(18,8),
    UNID_VENDA varchar(4),
    CUSTOFIXO numeric(18,8),
    USAR_FORMPRECO varchar(1),
    GRUPOS varchar(12),
    TIPORECEITA varchar(5),
    REGMSMEDICAM varchar(15),
    EXCIPIENTE2 varchar(40),
    EXCIPIENTE3 varchar(40),
    EXCIPIENTE4 varchar(40),
    EXCIPIENTE5 varchar(40),
    CLASSE varchar(20),
    DESCONTO numeric(18,8),
    CONDARMAZENA varchar(240),
    ALIQIPI numeric(18,8),
    ALIQISS numeric(18,8),
    BASEICMS numeric(18,8),
    SUBSTRIB varchar(1),
    LUCROST numeric(18,8),
    ICMSECF numeric(18,8),
    CST numeric(18,8),
    NOMECIENTIFICO varchar(40),
    GRUPOPRECO varchar(60)
);
create index COMPONEN_COMPONENTE on COMPONEN (COMPONENTE);
-- The next code is the greatest CODIGO: read from the top of this index, not from a scan of the table.
create descending index COMPONEN_CODIGO_DESC on COMPONEN (CODIGO);
-- The duplicate-description check compares names in the Portuguese collation: through this index, not a scan.
create index COMPONEN_COMPONENTE_PTBR on COMPONEN computed by (COMPONENTE collate WIN_PTBR);

-- A synonym text may belong to several components, and nameless rows happen: no key on the table.
create table SINONIMO (
    APELIDO varchar(40),
    CODIGO varchar(13),
    GRUPO varchar(5)
);
create index SINONIMO_APELIDO on SINONIMO (APELIDO);
create index SINONIMO_CODIGO on SINONIMO (CODIGO);
-- Codes left in synonyms and stock lots are never given to a new component: their greatest is read here.
create descending index SINONIMO_CODIGO_DESC on SINONIMO (CODIGO);

create table USUARIOS (
    USUARIO varchar(30) not null primary key,
    CODIGO varchar(10),
    SENHA varchar(12),
    ACESSO varchar(100),
    ARQUIVO varchar(8),
    LOGADO varchar(1),
    ESTACAO varchar(15),
    CONSIST_INICIAL varchar(1),
    DEFVIDEOQTR integer
);

create table ESTACOES (
    ESTACAO varchar(3) not null primary key,
    DATBASNAM varchar(60),
    TIPO varchar(16),
    ATCAIXA varchar(60),
    ESVAZIAR varchar(3),
    EMUSO varchar(3),
    CAMINHOREQUISICAO varchar(80),
    CAMINHOOM varchar(80),
    CAMINHOECF varchar(80),
    CAMINHOSEQUENCIAL1 varchar(80),
    CAMINHO2 varchar(80),
    ROTULO1 varchar(80),
    ROTULO2 varchar(80),
    ROTULO3 varchar(80),
    ROTULO4 varchar(80),
    ROTULO5 varchar(80),
    ROTULO6 varchar(80),
    USUARIO varchar(60)
);

create table FORNECED (
    CODIGO varchar(4) not null primary key,
    NOME varchar(40),
    NOMEFANTASIA varchar(40),
    ENDERECO varchar(40),
    COMPLEMENTO varchar(40),
    CEP varchar(10),
    CIDADE varchar(30),
    ESTADO varchar(2),
    TEL varchar(30),
    FAX varchar(20),
    E_MAIL varchar(40),
    SITE varchar(40),
    CNPJ varchar(20),
    IE varchar(20),
    IM varchar(20),
    PRAZO_PAGAMENTO integer
);
create index FORNECED_NOMEFANTASIA on FORNECED (NOMEFANTASIA);

create table ESTLOTE (
    DESCRICAO varchar(70),
    LOTE varchar(30) not null,
    FORNECEDOR varchar(35) not null,
    CODIGO varchar(13) not null,
    SALDOPREVISTO numeric(15,8),
    SALDOCORRENTE numeric(15,8),
    UNIDADE varchar(5),
    CODIGOEAN varchar(13),
    FABRICANTE varchar(35),
    VALIDADE date,
    SITUACAO varchar(10),
    DENSIDADE numeric(15,8),
    FATORCORRECAO numeric(15,8),
    LABORATORIO varchar(20) not null,
    CONTROLADA varchar(3),
    constraint ESTLOTE_PK primary key (LOTE, FORNECEDOR, CODIGO)
);
create index ESTLOTE_CODIGO on ESTLOTE (CODIGO);
create descending index ESTLOTE_CODIGO_DESC on ESTLOTE (CODIGO);

create table GRUPOSF (
    GRUPO varchar(1),
    PRECO numeric(15,2),
    PRECOMINIMO numeric(15,2),
    ADICIONAL numeric(15,2)
);

create table COTDOLAR (
    COTDOLAR numeric(15,2)
);
